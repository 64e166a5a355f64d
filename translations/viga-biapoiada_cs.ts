<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Obrázek nosníku</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Prostý nosník na podpoře A vlevo a podpoře B vpravo. V místě zatížení, ve vzdálenosti a od A a b od B, působí síla P dolů a moment M otáčí ve směru hodinových ručiček. Reakce A a B působí nahoru. Průběh momentů: momenty způsobující tah ve spodních vláknech jsou kladné a kreslí se pod osu; Ma je moment těsně vlevo od místa zatížení, Mb těsně vpravo od něj a moment se tam skokově mění o M. Průběh posouvajících sil: Va, mezi A a místem zatížení, je kladná a kreslí se nad osu; Vb, mezi místem zatížení a B, je záporná a kreslí se pod osu.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 zkopíruje šest výsledků</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b je nula: nosník nemá rozpětí</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Očekáváno číslo, například %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Zachováno z dřívějších dat: nyní zadaná data nedávají výsledek</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Zatím nejsou žádné výsledky ke zkopírování</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Šest výsledků zachovaných z dřívějších dat bylo zkopírováno do schránky</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Šest výsledků bylo zkopírováno do schránky</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Příliš velké číslo: čísla zde mohou být přibližně od %1 do %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Výsledky odpovídají nyní zadaným datům</translation>
    </message>
</context>
</TS>
