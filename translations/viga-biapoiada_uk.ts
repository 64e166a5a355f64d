<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Рисунок балки</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Вільно оперта балка на опорі A ліворуч і опорі B праворуч. У точці прикладання навантаження, на відстані a від A і b від B, сила P напрямлена вниз, а момент M діє за годинниковою стрілкою. Реакції A і B напрямлені вгору. Епюра моментів: моменти, що розтягують нижні волокна, додатні й відкладаються під віссю; Ma — момент безпосередньо ліворуч від точки навантаження, Mb — безпосередньо праворуч від неї, і там момент стрибком змінюється на M. Епюра поперечних сил: Va, між A і точкою навантаження, додатна й відкладається над віссю; Vb, між точкою навантаження і B, від’ємна й відкладається під віссю.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 копіює шість результатів</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b дорівнює нулю: балка не має прольоту</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Очікувалося число, наприклад %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Збережено з попередніх даних: введені зараз дані не дають результату</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Ще немає результатів для копіювання</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Шість результатів, збережених із попередніх даних, скопійовано до буфера обміну</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Шість результатів скопійовано до буфера обміну</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Завелике число: тут числа лежать приблизно від %1 до %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Результати відповідають введеним зараз даним</translation>
    </message>
</context>
</TS>
