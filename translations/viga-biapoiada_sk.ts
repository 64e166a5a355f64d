<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Obrázok nosníka</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Prostý nosník na podpere A vľavo a podpere B vpravo. V mieste zaťaženia, vo vzdialenosti a od A a b od B, pôsobí sila P nadol a moment M otáča v smere hodinových ručičiek. Reakcie A a B pôsobia nahor. Priebeh momentov: momenty spôsobujúce ťah v spodných vláknach sú kladné a kreslia sa pod os; Ma je moment tesne vľavo od miesta zaťaženia, Mb tesne vpravo od neho a moment sa tam skokovo mení o M. Priebeh posúvajúcich síl: Va, medzi A a miestom zaťaženia, je kladná a kreslí sa nad os; Vb, medzi miestom zaťaženia a B, je záporná a kreslí sa pod os.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 skopíruje šesť výsledkov</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b je nula: nosník nemá rozpätie</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Očakávalo sa číslo, napríklad %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Zachované z predchádzajúcich údajov: teraz zadané údaje nedávajú výsledok</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Zatiaľ nie sú žiadne výsledky na skopírovanie</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Šesť výsledkov zachovaných z predchádzajúcich údajov bolo skopírovaných do schránky</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Šesť výsledkov bolo skopírovaných do schránky</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Príliš veľké číslo: čísla tu môžu byť približne od %1 do %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Výsledky zodpovedajú teraz zadaným údajom</translation>
    </message>
</context>
</TS>
