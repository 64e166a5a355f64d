<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Abbildung des Trägers</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Ein Einfeldträger auf dem Auflager A links und dem Auflager B rechts. Im Lastpunkt, im Abstand a von A und b von B, wirkt die Kraft P nach unten, und das Moment M dreht im Uhrzeigersinn. Die Auflagerkräfte A und B wirken nach oben. Momentenlinie: Momente mit Zug an der Unterseite sind positiv und unterhalb der Achse gezeichnet; Ma ist das Moment unmittelbar links vom Lastpunkt, Mb unmittelbar rechts davon, und dort springt es um M. Querkraftlinie: Va, zwischen A und dem Lastpunkt, ist positiv und oberhalb der Achse gezeichnet; Vb, zwischen dem Lastpunkt und B, ist negativ und unterhalb der Achse gezeichnet.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 kopiert die sechs Ergebnisse</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b ist null: Der Träger hat keine Spannweite</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Erwartet wurde eine Zahl wie %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Aus früheren Daten beibehalten: Die jetzt eingegebenen Daten ergeben kein Ergebnis</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Es gibt noch keine Ergebnisse zum Kopieren</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Die sechs Ergebnisse, aus früheren Daten beibehalten, wurden in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Die sechs Ergebnisse wurden in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Zu groß: Die Zahlen reichen hier von etwa %1 bis %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Die Ergebnisse folgen den jetzt eingegebenen Daten</translation>
    </message>
</context>
</TS>
