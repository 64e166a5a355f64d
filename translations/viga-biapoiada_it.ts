<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Figura della trave</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Una trave semplicemente appoggiata, sull’appoggio A a sinistra e sull’appoggio B a destra. Nel punto caricato, a distanza a da A e b da B, la forza P è diretta verso il basso e il momento M ruota in senso orario. Le reazioni A e B sono dirette verso l’alto. Diagramma dei momenti: i momenti che tendono le fibre inferiori sono positivi e disegnati sotto l’asse; Ma è il momento immediatamente a sinistra del punto caricato, Mb immediatamente a destra, e lì il momento ha un salto pari a M. Diagramma del taglio: Va, tra A e il punto caricato, è positivo e disegnato sopra l’asse; Vb, tra il punto caricato e B, è negativo e disegnato sotto l’asse.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 copia i sei risultati</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b è zero: la trave non ha luce</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Era atteso un numero come %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Mantenuto da dati precedenti: i dati inseriti ora non danno risultato</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Non ci sono ancora risultati da copiare</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>I sei risultati, mantenuti da dati precedenti, sono stati copiati negli appunti</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>I sei risultati sono stati copiati negli appunti</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Troppo grande: qui i numeri vanno da circa %1 a %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>I risultati seguono i dati inseriti ora</translation>
    </message>
</context>
</TS>
