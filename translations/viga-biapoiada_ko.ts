<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>보 그림</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>왼쪽 지점 A와 오른쪽 지점 B로 지지된 단순보입니다. A에서 a, B에서 b만큼 떨어진 하중점에서 힘 P는 아래쪽으로 작용하고 모멘트 M은 시계 방향으로 회전합니다. 반력 A와 B는 위쪽으로 작용합니다. 휨모멘트도: 아래쪽에 인장을 일으키는 모멘트를 양으로 하며 축 아래에 그립니다. Ma는 하중점 바로 왼쪽의 모멘트, Mb는 바로 오른쪽의 모멘트이며, 그 점에서 모멘트가 M만큼 급변합니다. 전단력도: A와 하중점 사이의 Va는 양이며 축 위에 그립니다. 하중점과 B 사이의 Vb는 음이며 축 아래에 그립니다.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 키로 결과 6개를 복사합니다</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b가 0입니다: 보의 경간이 없습니다</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>%1 같은 숫자를 입력해야 합니다</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>이전 데이터의 결과입니다: 지금 입력한 데이터로는 결과가 나오지 않습니다</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>아직 복사할 결과가 없습니다</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>이전 데이터의 결과 6개를 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>결과 6개를 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>너무 큽니다: 여기서 다룰 수 있는 숫자는 약 %1부터 %2까지입니다</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>결과가 지금 입력한 데이터를 따릅니다</translation>
    </message>
</context>
</TS>
