<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Palkin kuva</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Vapaasti tuettu palkki, vasemmalla tuki A ja oikealla tuki B. Kuormituspisteessä, etäisyydellä a tuesta A ja b tuesta B, voima P osoittaa alaspäin ja momentti M kiertää myötäpäivään. Tukireaktiot A ja B osoittavat ylöspäin. Momenttikuvio: alapintaa vetävät momentit ovat positiivisia ja piirretään akselin alapuolelle; Ma on momentti heti kuormituspisteen vasemmalla puolella, Mb heti sen oikealla puolella, ja momentti hyppää siinä M:n verran. Leikkausvoimakuvio: Va, tuen A ja kuormituspisteen välillä, on positiivinen ja piirretään akselin yläpuolelle; Vb, kuormituspisteen ja tuen B välillä, on negatiivinen ja piirretään akselin alapuolelle.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 kopioi kuusi tulosta</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b on nolla: palkilla ei ole jänneväliä</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Odotettiin lukua, kuten %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Säilytetty aiemmista tiedoista: nyt syötetyt tiedot eivät anna tulosta</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Kopioitavia tuloksia ei vielä ole</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Kuusi tulosta, jotka on säilytetty aiemmista tiedoista, kopioitiin leikepöydälle</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Kuusi tulosta kopioitiin leikepöydälle</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Liian suuri: luvut voivat olla tässä noin välillä %1 … %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Tulokset vastaavat nyt syötettyjä tietoja</translation>
    </message>
</context>
</TS>
