<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Фигура на гредата</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Свободно подпряна греда върху опора A отляво и опора B отдясно. В натоварената точка, на разстояние a от A и b от B, силата P е насочена надолу, а моментът M върти по часовниковата стрелка. Реакциите A и B са насочени нагоре. Диаграма на моментите: моментите, опъващи долните влакна, са положителни и се чертаят под оста; Ma е моментът непосредствено вляво от натоварената точка, Mb — непосредствено вдясно от нея, и там моментът скача с M. Диаграма на срязващите сили: Va, между A и натоварената точка, е положителна и се чертае над оста; Vb, между натоварената точка и B, е отрицателна и се чертае под оста.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 копира шестте резултата</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b е нула: гредата няма отвор</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Очаква се число като %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Запазено от предишни данни: въведените сега данни не дават резултат</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Все още няма резултати за копиране</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Шестте резултата, запазени от предишни данни, са копирани в буфера</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Шестте резултата са копирани в буфера</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Твърде голямо: числата тук са от около %1 до %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Резултатите следват въведените сега данни</translation>
    </message>
</context>
</TS>
