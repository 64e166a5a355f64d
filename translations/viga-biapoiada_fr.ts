<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Figure de la poutre</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Une poutre sur deux appuis simples, l’appui A à gauche et l’appui B à droite. Au point chargé, à la distance a de A et b de B, la force P est dirigée vers le bas et le moment M tourne dans le sens horaire. Les réactions A et B sont dirigées vers le haut. Diagramme des moments&#xa0;: les moments qui tendent la fibre inférieure sont positifs et tracés sous l’axe&#xa0;; Ma est le moment juste à gauche du point chargé, Mb juste à droite, et le moment y fait un saut de M. Diagramme des efforts tranchants&#xa0;: Va, entre A et le point chargé, est positif et tracé au-dessus de l’axe&#xa0;; Vb, entre le point chargé et B, est négatif et tracé au-dessous.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 copie les six résultats</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b est nul&#xa0;: la poutre n’a pas de portée</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Nombre attendu, par exemple %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Conservé des données précédentes&#xa0;: les données saisies à présent ne donnent aucun résultat</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Il n’y a pas encore de résultats à copier</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Les six résultats, conservés des données précédentes, ont été copiés dans le presse-papiers</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Les six résultats ont été copiés dans le presse-papiers</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Trop grand&#xa0;: les nombres vont ici d’environ %1 à %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Les résultats suivent les données saisies à présent</translation>
    </message>
</context>
</TS>
