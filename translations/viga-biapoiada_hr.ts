<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Slika grede</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Prosta greda na osloncu A lijevo i osloncu B desno. U opterećenoj točki, na udaljenosti a od A i b od B, sila P djeluje prema dolje, a moment M okreće u smjeru kazaljke na satu. Reakcije A i B djeluju prema gore. Dijagram momenata: momenti koji izazivaju vlak u donjim vlaknima pozitivni su i crtaju se ispod osi; Ma je moment neposredno lijevo od opterećene točke, Mb neposredno desno od nje, i ondje moment skače za M. Dijagram poprečnih sila: Va, između A i opterećene točke, pozitivna je i crta se iznad osi; Vb, između opterećene točke i B, negativna je i crta se ispod osi.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 kopira šest rezultata</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b je nula: greda nema raspon</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Očekivan je broj poput %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Zadržano iz ranijih podataka: sada upisani podaci ne daju rezultat</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Još nema rezultata za kopiranje</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Šest rezultata, zadržanih iz ranijih podataka, kopirano je u međuspremnik</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Šest rezultata kopirano je u međuspremnik</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Prevelik broj: brojevi ovdje idu od približno %1 do %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Rezultati prate sada upisane podatke</translation>
    </message>
</context>
</TS>
