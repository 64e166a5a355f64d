<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Sijas attēls</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Brīvi balstīta sija uz balsta A kreisajā pusē un balsta B labajā pusē. Slodzes punktā, attālumā a no A un b no B, spēks P vērsts uz leju un moments M darbojas pulksteņrādītāja kustības virzienā. Reakcijas A un B vērstas uz augšu. Momentu epīra: momenti, kas stiepj apakšējo šķiedru, ir pozitīvi un zīmēti zem ass; Ma ir moments tieši pa kreisi no slodzes punkta, Mb tieši pa labi no tā, un tur moments mainās lēcienveidīgi par M. Šķērsspēku epīra: Va, starp A un slodzes punktu, ir pozitīvs un zīmēts virs ass; Vb, starp slodzes punktu un B, ir negatīvs un zīmēts zem ass.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 nokopē sešus rezultātus</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b ir nulle: sijai nav laiduma</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Gaidīts skaitlis, piemēram, %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Saglabāts no iepriekšējiem datiem: tagad ievadītie dati nedod rezultātu</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Vēl nav rezultātu, ko kopēt</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Seši rezultāti, saglabāti no iepriekšējiem datiem, ir nokopēti starpliktuvē</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Seši rezultāti ir nokopēti starpliktuvē</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Pārāk liels: skaitļi šeit ir no aptuveni %1 līdz %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Rezultāti atbilst tagad ievadītajiem datiem</translation>
    </message>
</context>
</TS>
