<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Figura da viga</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Uma viga bi-apoiada, no apoio A à esquerda e no apoio B à direita. No ponto carregado, à distância a de A e b de B, a força P aponta para baixo e o momento M gira no sentido horário. As reações A e B apontam para cima. Diagrama de momentos: os momentos que tracionam a face inferior são positivos e desenhados abaixo do eixo; Ma é o momento logo à esquerda do ponto carregado, Mb logo à direita dele, e ali o momento salta de M. Diagrama de cortantes: Va, entre A e o ponto carregado, é positivo e desenhado acima do eixo; Vb, entre o ponto carregado e B, é negativo e desenhado abaixo dele.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 copia os seis resultados</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b é zero: a viga não tem vão</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>Esperava-se um número como %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Mantido de dados anteriores: os dados digitados agora não dão resultado</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Ainda não há resultados para copiar</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Os seis resultados, mantidos de dados anteriores, foram copiados para a área de transferência</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Os seis resultados foram copiados para a área de transferência</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Grande demais: os números aqui vão de cerca de %1 a %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Os resultados seguem os dados digitados agora</translation>
    </message>
</context>
</TS>
