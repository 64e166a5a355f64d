<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>梁の図</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>左の支点 A と右の支点 B で支えられた単純支持梁です。A から a、B から b の距離にある載荷点で、力 P は下向きに、モーメント M は時計回りに作用します。反力 A と B は上向きです。曲げモーメント図：下側が引張となるモーメントを正とし、軸の下側に描きます。Ma は載荷点のすぐ左、Mb はすぐ右のモーメントで、モーメントはそこで M だけ不連続に変化します。せん断力図：A と載荷点の間の Va は正で、軸の上側に描きます。載荷点と B の間の Vb は負で、軸の下側に描きます。</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 で 6 つの結果をコピーします</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b が 0 です：梁のスパンがありません</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>%1 のような数値を入力してください</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>以前のデータによる結果です：現在入力されているデータでは結果が出ません</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>コピーする結果はまだありません</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>以前のデータによる 6 つの結果をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>6 つの結果をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>大きすぎます：ここで扱える数値はおよそ %1 から %2 までです</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>結果は現在入力されているデータに基づいています</translation>
    </message>
</context>
</TS>
