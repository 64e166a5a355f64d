<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Рисунок балки</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Свободно опёртая балка на опоре A слева и опоре B справа. В точке приложения нагрузки, на расстоянии a от A и b от B, сила P направлена вниз, а момент M действует по часовой стрелке. Реакции A и B направлены вверх. Эпюра моментов: моменты, растягивающие нижние волокна, положительны и откладываются под осью; Ma — момент непосредственно слева от точки нагрузки, Mb — непосредственно справа от неё, и там момент скачком изменяется на M. Эпюра поперечных сил: Va, между A и точкой нагрузки, положительна и откладывается над осью; Vb, между точкой нагрузки и B, отрицательна и откладывается под осью.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 копирует шесть результатов</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b равно нулю: у балки нет пролёта</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Ожидалось число, например %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Сохранено от прежних данных: введённые сейчас данные не дают результата</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Пока нет результатов для копирования</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Шесть результатов, сохранённых от прежних данных, скопированы в буфер обмена</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Шесть результатов скопированы в буфер обмена</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Слишком большое число: здесь числа лежат примерно от %1 до %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Результаты соответствуют введённым сейчас данным</translation>
    </message>
</context>
</TS>
