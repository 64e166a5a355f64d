<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Figur av bjelken</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Ein fritt opplagd bjelke på opplager A til venstre og opplager B til høgre. I lastpunktet, i avstanden a frå A og b frå B, verkar krafta P nedover, og momentet M dreiar med klokka. Opplagerkreftene A og B verkar oppover. Momentdiagram: moment med strekk i underkanten er positive og teikna under aksen; Ma er momentet like til venstre for lastpunktet, Mb like til høgre for det, og der spring momentet med M. Skjærkraftdiagram: Va, mellom A og lastpunktet, er positiv og teikna over aksen; Vb, mellom lastpunktet og B, er negativ og teikna under aksen.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 kopierer dei seks resultata</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b er null: bjelken har ikkje noko spenn</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Venta eit tal som %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Halde frå tidlegare data: dataa som er skrivne inn no, gir ikkje noko resultat</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Det er ingen resultat å kopiere enno</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Dei seks resultata, haldne frå tidlegare data, vart kopierte til utklippstavla</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Dei seks resultata vart kopierte til utklippstavla</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>For stort: tala her går frå om lag %1 til %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Resultata følgjer dataa som er skrivne inn no</translation>
    </message>
</context>
</TS>
