<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Afbeelding van de ligger</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Een ligger op twee steunpunten, met steunpunt A links en steunpunt B rechts. In het belaste punt, op afstand a van A en b van B, werkt de kracht P omlaag en draait het moment M met de klok mee. De oplegreacties A en B werken omhoog. Momentenlijn: momenten met trek aan de onderzijde zijn positief en onder de as getekend; Ma is het moment direct links van het belaste punt, Mb direct rechts ervan, en daar springt het moment met M. Dwarskrachtenlijn: Va, tussen A en het belaste punt, is positief en boven de as getekend; Vb, tussen het belaste punt en B, is negatief en onder de as getekend.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 kopieert de zes resultaten</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b is nul: de ligger heeft geen overspanning</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Verwacht werd een getal zoals %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Behouden van eerdere gegevens: de nu ingevoerde gegevens geven geen resultaat</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Er zijn nog geen resultaten om te kopiëren</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>De zes resultaten, behouden van eerdere gegevens, zijn naar het klembord gekopieerd</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>De zes resultaten zijn naar het klembord gekopieerd</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Te groot: de getallen gaan hier van ongeveer %1 tot %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>De resultaten volgen de nu ingevoerde gegevens</translation>
    </message>
</context>
</TS>
