<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Rysunek belki</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Belka swobodnie podparta na podporze A po lewej i podporze B po prawej. W punkcie obciążenia, w odległości a od A i b od B, siła P jest skierowana w dół, a moment M działa zgodnie z ruchem wskazówek zegara. Reakcje A i B są skierowane w górę. Wykres momentów: momenty rozciągające dolne włókna są dodatnie i rysowane pod osią; Ma to moment tuż na lewo od punktu obciążenia, Mb tuż na prawo od niego, a moment ma tam skok o M. Wykres sił tnących: Va, między A a punktem obciążenia, jest dodatnia i rysowana nad osią; Vb, między punktem obciążenia a B, jest ujemna i rysowana pod osią.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 kopiuje sześć wyników</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b wynosi zero: belka nie ma rozpiętości</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Oczekiwano liczby, np. %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Wynik zachowany z wcześniejszych danych: wpisane teraz dane nie dają wyniku</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Nie ma jeszcze wyników do skopiowania</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Sześć wyników, zachowanych z wcześniejszych danych, skopiowano do schowka</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Sześć wyników skopiowano do schowka</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Za duża liczba: liczby mogą tu wynosić od około %1 do %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Wyniki odpowiadają wpisanym teraz danym</translation>
    </message>
</context>
</TS>
