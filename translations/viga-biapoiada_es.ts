<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Figura de la viga</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Una viga simplemente apoyada, sobre el apoyo A a la izquierda y el apoyo B a la derecha. En el punto cargado, a una distancia a de A y b de B, la fuerza P apunta hacia abajo y el momento M gira en sentido horario. Las reacciones A y B apuntan hacia arriba. Diagrama de momentos: los momentos que traccionan la cara inferior son positivos y se dibujan bajo el eje; Ma es el momento justo a la izquierda del punto cargado, Mb justo a su derecha, y allí el momento salta en M. Diagrama de cortantes: Va, entre A y el punto cargado, es positivo y se dibuja sobre el eje; Vb, entre el punto cargado y B, es negativo y se dibuja bajo el eje.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 copia los seis resultados</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b es cero: la viga no tiene luz</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Se esperaba un número como %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Conservado de datos anteriores: los datos introducidos ahora no dan resultado</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Aún no hay resultados que copiar</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Los seis resultados, conservados de datos anteriores, se copiaron al portapapeles</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Los seis resultados se copiaron al portapapeles</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Demasiado grande: aquí los números van de aproximadamente %1 a %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Los resultados siguen los datos introducidos ahora</translation>
    </message>
</context>
</TS>
