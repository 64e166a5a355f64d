<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>梁的示意图</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>简支梁，左端为支座 A，右端为支座 B。在荷载作用点（距 A 为 a，距 B 为 b），力 P 向下，力偶矩 M 顺时针转动。支座反力 A 和 B 向上。弯矩图：使梁下侧受拉的弯矩为正，画在轴线下方；Ma 为荷载作用点左侧紧邻处的弯矩，Mb 为其右侧紧邻处的弯矩，弯矩在该点发生大小为 M 的突变。剪力图：A 与荷载作用点之间的 Va 为正，画在轴线上方；荷载作用点与 B 之间的 Vb 为负，画在轴线下方。</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>按 %1 复制六个结果</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b 为零：梁没有跨度</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>应输入数字，例如 %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>保留自先前的数据：当前输入的数据无法得出结果</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>尚无可复制的结果</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>已将保留自先前数据的六个结果复制到剪贴板</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>已将六个结果复制到剪贴板</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>数值过大：此处的数字范围约为 %1 到 %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>结果与当前输入的数据一致</translation>
    </message>
</context>
</TS>
