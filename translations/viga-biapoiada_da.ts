<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Figur af bjælken</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>En simpelt understøttet bjælke på understøtning A til venstre og understøtning B til højre. I lastpunktet, i afstanden a fra A og b fra B, virker kraften P nedad, og momentet M drejer med uret. Reaktionerne A og B virker opad. Momentkurve: momenter med træk i undersiden er positive og tegnes under aksen; Ma er momentet lige til venstre for lastpunktet, Mb lige til højre for det, og der springer momentet med M. Forskydningskurve: Va, mellem A og lastpunktet, er positiv og tegnes over aksen; Vb, mellem lastpunktet og B, er negativ og tegnes under aksen.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 kopierer de seks resultater</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b er nul: bjælken har intet spænd</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Et tal som %1 var forventet</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Bevaret fra tidligere data: de data, der er indtastet nu, giver intet resultat</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Der er endnu ingen resultater at kopiere</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>De seks resultater, bevaret fra tidligere data, blev kopieret til udklipsholderen</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>De seks resultater blev kopieret til udklipsholderen</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>For stort: tallene her går fra omkring %1 til %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Resultaterne følger de data, der er indtastet nu</translation>
    </message>
</context>
</TS>
