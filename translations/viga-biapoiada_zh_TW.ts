<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>梁的示意圖</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>簡支梁，左端為支承 A，右端為支承 B。在載重作用點（距 A 為 a，距 B 為 b），力 P 向下，力矩 M 順時針旋轉。支承反力 A 與 B 向上。彎矩圖：使梁下緣受拉的彎矩為正，繪於軸線下方；Ma 為載重作用點左側緊鄰處的彎矩，Mb 為其右側緊鄰處的彎矩，彎矩在該點發生大小為 M 的突變。剪力圖：A 與載重作用點之間的 Va 為正，繪於軸線上方；載重作用點與 B 之間的 Vb 為負，繪於軸線下方。</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>按 %1 複製六個結果</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b 為零：梁沒有跨度</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>應輸入數字，例如 %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>保留自先前的資料：目前輸入的資料無法得出結果</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>尚無可複製的結果</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>已將保留自先前資料的六個結果複製到剪貼簿</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>已將六個結果複製到剪貼簿</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>數值過大：此處的數字範圍約為 %1 到 %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>結果與目前輸入的資料一致</translation>
    </message>
</context>
</TS>
