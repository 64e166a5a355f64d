<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Figura de la biga</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Una biga simplement recolzada, sobre el suport A a l’esquerra i el suport B a la dreta. Al punt carregat, a una distància a d’A i b de B, la força P apunta cap avall i el moment M gira en sentit horari. Les reaccions A i B apunten cap amunt. Diagrama de moments: els moments que traccionen la cara inferior són positius i es dibuixen sota l’eix; Ma és el moment just a l’esquerra del punt carregat, Mb just a la seva dreta, i allà el moment fa un salt de M. Diagrama de tallants: Va, entre A i el punt carregat, és positiu i es dibuixa sobre l’eix; Vb, entre el punt carregat i B, és negatiu i es dibuixa sota l’eix.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 copia els sis resultats</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b és zero: la biga no té llum</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>S’esperava un nombre com ara %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Conservat de dades anteriors: les dades introduïdes ara no donen cap resultat</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Encara no hi ha resultats per copiar</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Els sis resultats, conservats de dades anteriors, s’han copiat al porta-retalls</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Els sis resultats s’han copiat al porta-retalls</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Massa gran: aquí els nombres van d’aproximadament %1 a %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Els resultats segueixen les dades introduïdes ara</translation>
    </message>
</context>
</TS>
