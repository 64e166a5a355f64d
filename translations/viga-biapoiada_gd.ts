<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Dealbh na saile</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Sail air dà thaic, le taic A air an taobh chlì agus taic B air an taobh deas. Aig a’ phuing far a bheil an luchd, aig astar a o A agus b o B, tha am feachd P a’ comharrachadh sìos agus tha a’ mhòmaid M a’ tionndadh deiseil. Tha na freagairtean A agus B a’ comharrachadh suas. Diagram nam mòmaidean: tha na mòmaidean a tha a’ sìneadh an taoibh ìochdraich deimhinneach agus air an tarraing fon aiseil; is e Ma a’ mhòmaid dìreach air taobh clì na puinge, Mb dìreach air an taobh deas dhith, agus leumaidh a’ mhòmaid le M an sin. Diagram an fheachd gearraidh: tha Va, eadar A agus a’ phuing, deimhinneach agus air a tharraing os cionn na h-aisile; tha Vb, eadar a’ phuing agus B, àicheil agus air a tharraing fon aiseil.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>Dèanaidh %1 lethbhreac de na sia toraidhean</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>Tha a + b neoni: chan eil astar eadar na taicean</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Bhathas an dùil ri àireamh mar %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Air a chumail o dhàta roimhe: chan eil an dàta a chaidh a chur a-steach a-nis a’ toirt toradh</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Chan eil toradh ann fhathast airson lethbhreac a dhèanamh dheth</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Chaidh lethbhreac de na sia toraidhean, air an cumail o dhàta roimhe, a chur air an stòr-bhòrd</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Chaidh lethbhreac de na sia toraidhean a chur air an stòr-bhòrd</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Ro mhòr: tha na h-àireamhan an seo eadar mu %1 agus %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Tha na toraidhean a’ leantainn an dàta a chaidh a chur a-steach a-nis</translation>
    </message>
</context>
</TS>
