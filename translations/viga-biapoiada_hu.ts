<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>A tartó ábrája</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Kéttámaszú tartó, bal oldalon az A, jobb oldalon a B támasszal. A terhelési pontban, A-tól a, B-től b távolságra, a P erő lefelé mutat, az M nyomaték pedig az óramutató járásával megegyezően forgat. Az A és B támaszerő felfelé mutat. Nyomatéki ábra: az alsó szálat húzó nyomatékok pozitívak, és a tengely alá rajzoljuk őket; Ma a nyomaték közvetlenül a terhelési ponttól balra, Mb közvetlenül tőle jobbra, és ott a nyomaték M-mel ugrik. Nyíróerőábra: Va, az A és a terhelési pont között, pozitív, és a tengely fölé rajzoljuk; Vb, a terhelési pont és B között, negatív, és a tengely alá rajzoljuk.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1: a hat eredmény másolása</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b nulla: a tartónak nincs fesztávolsága</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Számot vártunk, például: %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Korábbi adatokból megtartva: a most beírt adatokból nincs eredmény</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Még nincs másolható eredmény</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>A korábbi adatokból megtartott hat eredmény a vágólapra került</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>A hat eredmény a vágólapra került</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Túl nagy: a számok itt nagyjából %1 és %2 között lehetnek</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Az eredmények a most beírt adatokat követik</translation>
    </message>
</context>
</TS>
