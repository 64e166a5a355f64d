<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>איור הקורה</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>קורה פשוטה על סמך A משמאל וסמך B מימין. בנקודת ההעמסה, במרחק a מ־A ו־b מ־B, הכוח P פונה כלפי מטה והמומנט M מסובב עם כיוון השעון. הריאקציות A ו־B פונות כלפי מעלה. דיאגרמת מומנטים: מומנטים המותחים את הסיבים התחתונים חיוביים ומשורטטים מתחת לציר; המומנט Ma הוא המומנט מיד משמאל לנקודת ההעמסה, Mb מיד מימינה, ושם המומנט קופץ ב־M. דיאגרמת כוחות גזירה: הכוח Va, בין A לנקודת ההעמסה, חיובי ומשורטט מעל הציר; הכוח Vb, בין נקודת ההעמסה ל־B, שלילי ומשורטט מתחת לציר.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>ניתן להעתיק את שש התוצאות ב־%1</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>הסכום a + b הוא אפס: לקורה אין מפתח</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>היה צפוי מספר כגון %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>נשמר מנתונים קודמים: הנתונים שהוקלדו כעת אינם נותנים תוצאה</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>עדיין אין תוצאות להעתקה</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>שש התוצאות, שנשמרו מנתונים קודמים, הועתקו ללוח הגזירים</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>שש התוצאות הועתקו ללוח הגזירים</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>גדול מדי: המספרים כאן הם בערך בין %1 לבין %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>התוצאות תואמות לנתונים שהוקלדו כעת</translation>
    </message>
</context>
</TS>
