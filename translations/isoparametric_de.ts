<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows how the shape functions of an isoparametric quadrilateral element (four, eight or nine nodes)
map the reference square, on a checkerboard or a picture.

  FILE                  a picture (PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF, EMF) or an element file
  --export OUT          write a view of the element file as the program shows it after opening it,
                        without a display: PNG, SVG or PDF by OUT&apos;s extension; exits 1 if it cannot
  --scale N             with --export: 1, 2, 4 or 8 times the view&apos;s device pixels (1 at start)
  --view element|reference
                        with --export: which view (element at start)
  --no-scales           with --export: without the colour scales and legends of the aids that are on,
                        which stand beside the view otherwise
  --report OUT.json     solve the element file&apos;s study of its mesh, without a display, and write every
                        node&apos;s displacement, the stress at every Gauss point and the load case&apos;s figures;
                        exits 1, saying why, if it cannot
  -h, --help            this text
  --version             the version and licence
</source>
        <translation>Zeigt, wie die Formfunktionen eines isoparametrischen Viereckelements (vier, acht oder neun Knoten)
das Referenzquadrat abbilden, auf einem Schachbrett oder einem Bild.

  FILE                  ein Bild (PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF, EMF) oder eine Elementdatei
  --export OUT          eine Ansicht der Elementdatei schreiben, wie das Programm sie nach dem Öffnen zeigt,
                        ohne Bildschirm: PNG, SVG oder PDF nach der Endung von OUT; endet mit 1, wenn es nicht geht
  --scale N             mit --export: das 1-, 2-, 4- oder 8-fache der Gerätepixel der Ansicht (Standard: 1)
  --view element|reference
                        mit --export: welche Ansicht (Standard: element)
  --no-scales           mit --export: ohne die Farbskalen und Legenden der eingeschalteten Hilfen,
                        die sonst neben der Ansicht stehen
  --report OUT.json     die Studie des Netzes der Elementdatei lösen, ohne Bildschirm, und die Verschiebung jedes
                        Knotens, die Spannung an jedem Gauß-Punkt und die Kennzahlen des Lastfalls schreiben;
                        endet mit 1 und sagt warum, wenn es nicht geht
  -h, --help            dieser Text
  --version             die Version und die Lizenz
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Four-node element</source>
        <translation>Vierknotenelement</translation>
    </message>
    <message>
        <source>Eight-node element</source>
        <translation>Achtknotenelement</translation>
    </message>
    <message>
        <source>Nine-node element</source>
        <translation>Neunknotenelement</translation>
    </message>
    <message>
        <source>four-node element</source>
        <translation>Vierknotenelement</translation>
    </message>
    <message>
        <source>eight-node element</source>
        <translation>Achtknotenelement</translation>
    </message>
    <message>
        <source>nine-node element</source>
        <translation>Neunknotenelement</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Transform the four-node element</source>
        <translation>Vierknotenelement abbilden</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Bildet das Referenzquadrat auf das Vierknotenelement ab</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>Lädt ein BMP-, ICO-, WMF-, EMF- oder TIFF-Bild in seiner eigenen Größe in die Referenzansicht</translation>
    </message>
    <message>
        <source>Transform the eight-node element</source>
        <translation>Achtknotenelement abbilden</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element and outlines it in red</source>
        <translation>Bildet das Referenzquadrat auf das Achtknotenelement ab und umrandet es rot</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary, corner, midside, corner, ...</source>
        <translation>Beginnt ein Achtknotenelement: klicken Sie seine acht Knoten rings um den Rand, Ecke, Seitenmitte, Ecke, ...</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>Beginnt ein Vierknotenelement: klicken Sie seine vier Ecken</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>Malt das rot-blaue Schachbrett in die Referenzansicht</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>Jacobi</translation>
    </message>
    <message>
        <source>Shades det J over the element: pale where it is small, green where it is largest, striped where it is 0 or less</source>
        <translation>Schattiert det J über dem Element: blass, wo sie klein ist, grün, wo sie am größten ist, gestreift, wo sie 0 oder kleiner ist</translation>
    </message>
    <message>
        <source>ξ, η lines</source>
        <translation>ξ-, η-Linien</translation>
    </message>
    <message>
        <source>Draws the images of the lines ξ = -1, -0.8, ..., 1 and η = -1, -0.8, ..., 1 on the element</source>
        <translation>Zeichnet die Bilder der Linien ξ = -1, -0.8, ..., 1 und η = -1, -0.8, ..., 1 auf das Element</translation>
    </message>
    <message>
        <source>Node numbers</source>
        <translation>Knoten-Nr.</translation>
    </message>
    <message>
        <source>Numbers the nodes on the element, and on the reference square where each click goes</source>
        <translation>Nummeriert die Knoten auf dem Element und auf dem Referenzquadrat, wohin jeder Klick geht</translation>
    </message>
    <message>
        <source>Live transform</source>
        <translation>Live-Abbild</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>Während ein Knoten gezogen wird, folgt ihm das Bild</translation>
    </message>
    <message>
        <source>Reference view</source>
        <translation>Referenzansicht</translation>
    </message>
    <message>
        <source>The reference square: its middle 200 device pixels are ξ, η from -1 to 1</source>
        <translation>Das Referenzquadrat: seine mittleren 200 Gerätepixel sind ξ, η von -1 bis 1</translation>
    </message>
    <message>
        <source>Element view</source>
        <translation>Elementansicht</translation>
    </message>
    <message>
        <source>The element: click its nodes here, and drag them once all are placed</source>
        <translation>Das Element: klicken Sie hier seine Knoten und ziehen Sie sie, sobald alle gesetzt sind</translation>
    </message>
    <message>
        <source>Shape function colour scale, reference view</source>
        <translation>Farbskala der Formfunktion, Referenzansicht</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the reference view stand for</source>
        <translation>Wofür die Farben der Formfunktion auf der Referenzansicht stehen</translation>
    </message>
    <message>
        <source>Jacobian colour scale</source>
        <translation>Farbskala der Jacobi-Determinante</translation>
    </message>
    <message>
        <source>What the colours of the Jacobian shading stand for, in px²</source>
        <translation>Wofür die Farben der Jacobi-Schattierung stehen, in px²</translation>
    </message>
    <message>
        <source>Mesh quality colour scale</source>
        <translation>Farbskala der Netzqualität</translation>
    </message>
    <message>
        <source>What the colours of Mesh Quality stand for: the chosen measure, from the worst element&apos;s to the best&apos;s</source>
        <translation>Wofür die Farben der Netzqualität stehen: das gewählte Maß, vom Wert des schlechtesten Elements bis zu dem des besten</translation>
    </message>
    <message>
        <source>Stress colour scale</source>
        <translation>Farbskala der Spannung</translation>
    </message>
    <message>
        <source>What the colours of the solution&apos;s stress field stand for, in the model&apos;s units of stress</source>
        <translation>Wofür die Farben des Spannungsfelds der Lösung stehen, in den Spannungseinheiten des Modells</translation>
    </message>
    <message>
        <source>Shape function colour scale, element view</source>
        <translation>Farbskala der Formfunktion, Elementansicht</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the element view stand for</source>
        <translation>Wofür die Farben der Formfunktion auf der Elementansicht stehen</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>What the pointer is over, what the next click places, and whether the element is valid</source>
        <translation>Worüber der Zeiger steht, was der nächste Klick setzt und ob das Element gültig ist</translation>
    </message>
    <message>
        <source>Legends</source>
        <translation>Legenden</translation>
    </message>
    <message>
        <source>What Jacobian at Pointer, Gauss Points and a mode shown draw over the views, while they are on</source>
        <translation>Was J am Zeiger, die Gauß-Punkte und eine gezeigte Eigenform über den Ansichten zeichnen, solange sie an sind</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>at</source>
        <translation>bei</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>J, row ξ</source>
        <translation>J, Zeile ξ</translation>
    </message>
    <message>
        <source>J, row η</source>
        <translation>J, Zeile η</translation>
    </message>
    <message>
        <source>det J (px², ratio)</source>
        <translation>det J (px², Verhältnis)</translation>
    </message>
    <message>
        <source>J⁻¹, row 1</source>
        <translation>J⁻¹, Zeile 1</translation>
    </message>
    <message>
        <source>J⁻¹, row 2</source>
        <translation>J⁻¹, Zeile 2</translation>
    </message>
    <message>
        <source>det J = 0: J has no inverse here</source>
        <translation>det J = 0: J hat hier keine Inverse</translation>
    </message>
    <message>
        <source>Preimage %1 of %2: (ξ, η) = (%3, %4)</source>
        <translation>Urbild %1 von %2: (ξ, η) = (%3, %4)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>out</source>
        <translation>außerhalb</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>smallest</source>
        <translation>kleinster</translation>
    </message>
    <message>
        <source>largest</source>
        <translation>größter</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>det J (px²)</source>
        <translation>det J (px²)</translation>
    </message>
    <message>
        <source>point %1</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>det J is 0 at a Gauss point: B, and so K, does not exist there</source>
        <translation>det J ist an einem Gauß-Punkt 0: B und damit K existieren dort nicht</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions, %2 spurious)</source>
        <translation>Moden ohne Energie: %1 (3 sind Starrkörperbewegungen, %2 unecht)</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions)</source>
        <translation>Moden ohne Energie: %1 (3 sind Starrkörperbewegungen)</translation>
    </message>
    <message>
        <source>No complete element yet: the inspector follows the element the element view shows</source>
        <translation>Noch kein vollständiges Element: der Inspektor folgt dem Element, das die Elementansicht zeigt</translation>
    </message>
    <message>
        <source>Pinned (P or Escape unpins)</source>
        <translation>Festgehalten (P oder Escape löst)</translation>
    </message>
    <message>
        <source>The pointer is on the reference view outside the square</source>
        <translation>Der Zeiger ist auf der Referenzansicht außerhalb des Quadrats</translation>
    </message>
    <message>
        <source>Under the pointer: reference view, pixel (%1, %2)</source>
        <translation>Unter dem Zeiger: Referenzansicht, Pixel (%1, %2)</translation>
    </message>
    <message>
        <source>The pointer is on the element view outside the element</source>
        <translation>Der Zeiger ist auf der Elementansicht außerhalb des Elements</translation>
    </message>
    <message>
        <source>Under the pointer: element view, pixel (%1, %2)</source>
        <translation>Unter dem Zeiger: Elementansicht, Pixel (%1, %2)</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>Zeigen Sie auf eine der Ansichten, oder halten Sie mit P einen Punkt fest</translation>
    </message>
    <message>
        <source>Element %1 of %2. %3</source>
        <translation>Element %1 von %2. %3</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a four-node element the rule gives the exact area from %4 × %4 points on, since det J is linear in each of ξ and η.</source>
        <translation>Fläche nach der %1 × %1-Regel: %2 px²; exakt, aus dem Rand: %3 px². Bei einem Vierknotenelement gibt die Regel die exakte Fläche ab %4 × %4 Punkten, da det J in ξ und in η jeweils linear ist.</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For an eight-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>Fläche nach der %1 × %1-Regel: %2 px²; exakt, aus dem Rand: %3 px². Bei einem Achtknotenelement gibt die Regel die exakte Fläche ab %4 × %4 Punkten, da det J in ξ und in η jeweils höchstens kubisch ist.</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a nine-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>Fläche nach der %1 × %1-Regel: %2 px²; exakt, aus dem Rand: %3 px². Bei einem Neunknotenelement gibt die Regel die exakte Fläche ab %4 × %4 Punkten, da det J in ξ und in η jeweils höchstens kubisch ist.</translation>
    </message>
</context>
<context>
    <name>Legends</name>
    <message>
        <source>Jacobian at Pointer: orange, a step of 0.2 in ξ: 0.2 (∂x/∂ξ, ∂y/∂ξ); green, in η: 0.2 (∂x/∂η, ∂y/∂η); the ellipse: the circle of radius 0.2 round (ξ, η)</source>
        <translation>J am Zeiger: orange, ein Schritt von 0.2 in ξ: 0.2 (∂x/∂ξ, ∂y/∂ξ); grün, in η: 0.2 (∂x/∂η, ∂y/∂η); die Ellipse: der Kreis mit Radius 0.2 um (ξ, η)</translation>
    </message>
    <message>
        <source>Gauss points, %1 × %1: dots on the reference square; on the element, disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Gauß-Punkte, %1 × %1: Punkte auf dem Referenzquadrat; auf dem Element Scheiben der Fläche Gewicht × |det J|, rot wo det J &lt; 0</translation>
    </message>
    <message>
        <source>Mode %1 of K: the element displaced by its eigenvector, exaggerated, with its lines ξ = 0 and η = 0 dashed</source>
        <translation>Mode %1 von K: das Element um seinen Eigenvektor verschoben, überhöht, mit seinen Linien ξ = 0 und η = 0 gestrichelt</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Picture…</source>
        <translation>&amp;Bild öffnen…</translation>
    </message>
    <message>
        <source>Puts a PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF or EMF picture into the reference view, fitted to the reference square</source>
        <translation>Lädt ein PNG-, JPEG-, GIF-, WebP-, SVG-, BMP-, TIFF-, ICO-, WMF- oder EMF-Bild in die Referenzansicht, eingepasst in das Referenzquadrat</translation>
    </message>
    <message>
        <source>Open &amp;Element…</source>
        <translation>&amp;Element öffnen…</translation>
    </message>
    <message>
        <source>Opens an element file: the element, the reference pattern and the aids as they were saved</source>
        <translation>Öffnet eine Elementdatei: das Element, das Referenzmuster und die Hilfen, wie sie gespeichert wurden</translation>
    </message>
    <message>
        <source>&amp;Save Element</source>
        <translation>Element &amp;speichern</translation>
    </message>
    <message>
        <source>Saves the element, the reference pattern and the aids to the element file (asks for a name the first time)</source>
        <translation>Speichert das Element, das Referenzmuster und die Hilfen in die Elementdatei (fragt beim ersten Mal nach einem Namen)</translation>
    </message>
    <message>
        <source>Save Element &amp;As…</source>
        <translation>Element speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Saves the element to an element file of a new name</source>
        <translation>Speichert das Element in eine Elementdatei mit neuem Namen</translation>
    </message>
    <message>
        <source>Open &amp;Lesson…</source>
        <translation>&amp;Lektion öffnen…</translation>
    </message>
    <message>
        <source>Opens a lesson file, a teacher&apos;s own or one installed, in the lessons&apos; window</source>
        <translation>Öffnet eine Lektionsdatei, eine eigene der Lehrkraft oder eine installierte, im Lektionsfenster</translation>
    </message>
    <message>
        <source>E&amp;xport Element View…</source>
        <translation>Elementansicht e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Writes the element view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Schreibt die Elementansicht, wie der Bildschirm sie zeigt, mit den Hilfen: PNG-Pixel oder SVG bzw. PDF mit den Hilfen als Vektoren</translation>
    </message>
    <message>
        <source>Export &amp;Reference View…</source>
        <translation>&amp;Referenzansicht exportieren…</translation>
    </message>
    <message>
        <source>Writes the reference view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Schreibt die Referenzansicht, wie der Bildschirm sie zeigt, mit den Hilfen: PNG-Pixel oder SVG bzw. PDF mit den Hilfen als Vektoren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Beende&amp;n</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Schließt das Programm</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Takes back the last step: a command, a press, a whole drag, a nudge, typed coordinates, a ready-made element or a picture</source>
        <translation>Nimmt den letzten Schritt zurück: einen Befehl, einen Klick, ein ganzes Ziehen, ein Verschieben, getippte Koordinaten, ein fertiges Element oder ein Bild</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Does again the step that Undo took back</source>
        <translation>Führt den Schritt erneut aus, den Rückgängig zurückgenommen hat</translation>
    </message>
    <message>
        <source>&amp;Copy Element View</source>
        <translation>Elementansicht &amp;kopieren</translation>
    </message>
    <message>
        <source>Copies the element view&apos;s picture to the clipboard</source>
        <translation>Kopiert das Bild der Elementansicht in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copy &amp;Reference View</source>
        <translation>Re&amp;ferenzansicht kopieren</translation>
    </message>
    <message>
        <source>Copies the reference view&apos;s picture to the clipboard</source>
        <translation>Kopiert das Bild der Referenzansicht in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copy Element View as &amp;Shown</source>
        <translation>Elementansicht wie &amp;angezeigt kopieren</translation>
    </message>
    <message>
        <source>Copies the element view as the screen shows it, aids included, as an export to PNG writes it</source>
        <translation>Kopiert die Elementansicht, wie der Bildschirm sie zeigt, mit den Hilfen, so wie ein Export nach PNG sie schreibt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Puts the clipboard&apos;s picture into the reference view, fitted to the reference square</source>
        <translation>Lädt das Bild der Zwischenablage in die Referenzansicht, eingepasst in das Referenzquadrat</translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation>E&amp;lement</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>Malt das rot-blaue Schachbrett in die Referenzansicht</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>Lädt ein BMP-, ICO-, WMF-, EMF- oder TIFF-Bild in seiner eigenen Größe in die Referenzansicht</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>Beginnt ein Vierknotenelement: klicken Sie seine vier Ecken</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary</source>
        <translation>Beginnt ein Achtknotenelement: klicken Sie seine acht Knoten rings um den Rand</translation>
    </message>
    <message>
        <source>Starts a nine-node element: click its eight nodes round the boundary, then the centre node</source>
        <translation>Beginnt ein Neunknotenelement: klicken Sie seine acht Knoten rings um den Rand, dann den Mittelknoten</translation>
    </message>
    <message>
        <source>Transform Four-Node Element</source>
        <translation>Vierknotenelement abbilden</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Bildet das Referenzquadrat auf das Vierknotenelement ab</translation>
    </message>
    <message>
        <source>Transform Eight-Node Element</source>
        <translation>Achtknotenelement abbilden</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element</source>
        <translation>Bildet das Referenzquadrat auf das Achtknotenelement ab</translation>
    </message>
    <message>
        <source>Transform Nine-Node Element</source>
        <translation>Neunknotenelement abbilden</translation>
    </message>
    <message>
        <source>Carries the reference square onto the nine-node element</source>
        <translation>Bildet das Referenzquadrat auf das Neunknotenelement ab</translation>
    </message>
    <message>
        <source>Node &amp;Coordinates…</source>
        <translation>&amp;Knotenkoordinaten…</translation>
    </message>
    <message>
        <source>A table of the element&apos;s nodes in centred coordinates, to type them exactly</source>
        <translation>Eine Tabelle der Knoten des Elements in zentrierten Koordinaten, um sie genau einzutippen</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Abbilden</translation>
    </message>
    <message>
        <source>Carries the reference square onto the element the element view shows, or its mesh&apos;s layout onto the mesh</source>
        <translation>Bildet das Referenzquadrat auf das Element der Elementansicht ab, oder das Layout eines Netzes auf das Netz</translation>
    </message>
    <message>
        <source>New &amp;Mesh…</source>
        <translation>Neues &amp;Netz…</translation>
    </message>
    <message>
        <source>Clears the element view and shows a mesh of columns × rows elements of one kind over the reference square&apos;s cells</source>
        <translation>Leert die Elementansicht und zeigt ein Netz aus Spalten × Zeilen Elementen einer Art über den Zellen des Referenzquadrats</translation>
    </message>
    <message>
        <source>S&amp;plit Node</source>
        <translation>Knoten &amp;teilen</translation>
    </message>
    <message>
        <source>The selected node, or the one under the pointer, becomes one node per element that held it: drag one to open a crack</source>
        <translation>Der gewählte Knoten oder der unter dem Zeiger wird zu einem Knoten je Element, das ihn hatte: ziehen Sie einen, um einen Riss zu öffnen</translation>
    </message>
    <message>
        <source>&amp;Join Nodes</source>
        <translation>Knoten &amp;vereinen</translation>
    </message>
    <message>
        <source>Nodes at the selected node&apos;s place, or the pointer&apos;s node&apos;s, become one node again</source>
        <translation>Knoten an der Stelle des gewählten Knotens oder des Knotens unter dem Zeiger werden wieder ein Knoten</translation>
    </message>
    <message>
        <source>S&amp;olve Study</source>
        <translation>Studie &amp;rechnen</translation>
    </message>
    <message>
        <source>Solves plane elasticity on the mesh by its study and carries the picture onto the deformed mesh, exaggerated; the status line gives the figures</source>
        <translation>Löst die ebene Elastizität auf dem Netz nach seiner Studie und trägt das Bild auf das verformte Netz, überhöht; die Statuszeile nennt die Kennzahlen</translation>
    </message>
    <message>
        <source>Stud&amp;y…</source>
        <translation>&amp;Studie…</translation>
    </message>
    <message>
        <source>The mesh&apos;s study: the material, each kind&apos;s formulation, the load case, how the solution is drawn, and every formulation&apos;s figure in a table to copy</source>
        <translation>Die Studie des Netzes: der Werkstoff, die Formulierung jeder Art, der Lastfall, wie die Lösung gezeichnet wird, und die Kennzahl jeder Formulierung in einer Tabelle zum Kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Jacobian</source>
        <translation>&amp;Jacobi-Determinante</translation>
    </message>
    <message>
        <source>Shades det J over the element</source>
        <translation>Schattiert det J über dem Element</translation>
    </message>
    <message>
        <source>ξ, η &amp;Lines</source>
        <translation>ξ-, η-&amp;Linien</translation>
    </message>
    <message>
        <source>Draws the images of the natural coordinate lines on the element</source>
        <translation>Zeichnet die Bilder der natürlichen Koordinatenlinien auf das Element</translation>
    </message>
    <message>
        <source>Node &amp;Numbers</source>
        <translation>&amp;Knotennummern</translation>
    </message>
    <message>
        <source>Numbers the nodes on both views</source>
        <translation>Nummeriert die Knoten auf beiden Ansichten</translation>
    </message>
    <message>
        <source>Live &amp;Transform</source>
        <translation>Live-A&amp;bbildung</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>Während ein Knoten gezogen wird, folgt ihm das Bild</translation>
    </message>
    <message>
        <source>J&amp;acobian at Pointer</source>
        <translation>J am &amp;Zeiger</translation>
    </message>
    <message>
        <source>Draws J at the point under the pointer: its rows as arrows, and the ellipse a small circle of (ξ, η) maps to</source>
        <translation>Zeichnet J im Punkt unter dem Zeiger: seine Zeilen als Pfeile und die Ellipse, auf die ein kleiner Kreis um (ξ, η) abgebildet wird</translation>
    </message>
    <message>
        <source>&amp;Gauss Points</source>
        <translation>&amp;Gauß-Punkte</translation>
    </message>
    <message>
        <source>Draws the Gauss rule&apos;s points: dots on the reference square, and on the element disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Zeichnet die Punkte der Gauß-Regel: Punkte auf dem Referenzquadrat und auf dem Element Scheiben der Fläche Gewicht × |det J|, rot wo det J &lt; 0</translation>
    </message>
    <message>
        <source>&amp;Continuous Picture</source>
        <translation>S&amp;tetiges Bild</translation>
    </message>
    <message>
        <source>Covers the element with the reference picture as the map carries it, each pixel from its preimage, without the dots&apos; holes</source>
        <translation>Bedeckt das Element mit dem Referenzbild, wie die Abbildung es trägt, jedes Pixel aus seinem Urbild, ohne die Löcher der Punkte</translation>
    </message>
    <message>
        <source>&amp;Element Numbers</source>
        <translation>&amp;Elementnummern</translation>
    </message>
    <message>
        <source>Numbers each element of a mesh at its middle, beside the nodes&apos; numbers</source>
        <translation>Nummeriert jedes Element eines Netzes in seiner Mitte, neben den Nummern der Knoten</translation>
    </message>
    <message>
        <source>Mesh &amp;Quality</source>
        <translation>Netz&amp;qualität</translation>
    </message>
    <message>
        <source>Fills each element of a mesh in the colour of the chosen quality measure, in place of the Jacobian shading, and outlines the worst</source>
        <translation>Füllt jedes Element eines Netzes in der Farbe des gewählten Qualitätsmaßes, anstelle der Jacobi-Schattierung, und umrandet das schlechteste</translation>
    </message>
    <message>
        <source>&amp;Inspector</source>
        <translation>&amp;Inspektor</translation>
    </message>
    <message>
        <source>N, their derivatives, J, det J, J&apos;s inverse and B at the point under the pointer or pinned</source>
        <translation>N, ihre Ableitungen, J, det J, die Inverse von J und B im Punkt unter dem Zeiger oder im festgehaltenen Punkt</translation>
    </message>
    <message>
        <source>&amp;Pin Point Under Pointer</source>
        <translation>&amp;Punkt unter dem Zeiger festhalten</translation>
    </message>
    <message>
        <source>Pins the point under the pointer for the inspector, or unpins it (Escape unpins it too)</source>
        <translation>Hält den Punkt unter dem Zeiger für den Inspektor fest oder lässt ihn los (Escape lässt ihn auch los)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Handbook</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>Wie man das Programm benutzt, die Formeln, die Tastenkürzel und die Dateiformate</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lektionen</translation>
    </message>
    <message>
        <source>Lessons of a few short steps each: set one up, do its task, and the program says when it is done and what it shows</source>
        <translation>Lektionen aus wenigen kurzen Schritten: richten Sie eine ein, lösen Sie ihre Aufgabe, und das Programm sagt, wann sie erledigt ist und was sie zeigt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>Version und Lizenz des Programms</translation>
    </message>
    <message>
        <source>&amp;Ready-made</source>
        <translation>&amp;Fertige Elemente</translation>
    </message>
    <message>
        <source>Elements a lecture shows, placed exactly rather than clicked</source>
        <translation>Elemente, die eine Vorlesung zeigt, genau gesetzt statt geklickt</translation>
    </message>
    <message>
        <source>&amp;Four-node</source>
        <translation>&amp;Vierknoten</translation>
    </message>
    <message>
        <source>Ready-made four-node elements</source>
        <translation>Fertige Vierknotenelemente</translation>
    </message>
    <message>
        <source>&amp;Eight-node</source>
        <translation>&amp;Achtknoten</translation>
    </message>
    <message>
        <source>Ready-made eight-node elements</source>
        <translation>Fertige Achtknotenelemente</translation>
    </message>
    <message>
        <source>&amp;Nine-node</source>
        <translation>&amp;Neunknoten</translation>
    </message>
    <message>
        <source>Ready-made nine-node elements</source>
        <translation>Fertige Neunknotenelemente</translation>
    </message>
    <message>
        <source>Places the element exactly: %1</source>
        <translation>Setzt das Element genau: %1</translation>
    </message>
    <message>
        <source>&amp;Meshes</source>
        <translation>&amp;Netze</translation>
    </message>
    <message>
        <source>Meshes lectures and benchmarks use, scaled into the element view</source>
        <translation>Netze, die Vorlesungen und Vergleichsrechnungen verwenden, in die Elementansicht skaliert</translation>
    </message>
    <message>
        <source>Shows the mesh %1, its reference layout its own shape on the reference square</source>
        <translation>Zeigt das Netz %1, sein Referenzlayout seine eigene Form auf dem Referenzquadrat</translation>
    </message>
    <message>
        <source>Shape &amp;Function</source>
        <translation>&amp;Formfunktion</translation>
    </message>
    <message>
        <source>Plots one node&apos;s shape function over both views, with contour lines at every 0.25</source>
        <translation>Zeichnet die Formfunktion eines Knotens über beiden Ansichten, mit Höhenlinien bei jedem 0.25</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Node &amp;%1</source>
        <translation>Knoten &amp;%1</translation>
    </message>
    <message>
        <source>No shape-function plot</source>
        <translation>Keine Formfunktion gezeichnet</translation>
    </message>
    <message>
        <source>N%1 as colours, orange below 0 and purple above, with contours at every 0.25 and node %1 ringed</source>
        <translation>N%1 als Farben, orange unter 0 und violett darüber, mit Höhenlinien bei jedem 0.25 und Knoten %1 umkreist</translation>
    </message>
    <message>
        <source>&amp;Other Node…</source>
        <translation>&amp;Anderer Knoten…</translation>
    </message>
    <message>
        <source>The global shape function of any node of the mesh, by its number</source>
        <translation>Die globale Formfunktion eines beliebigen Knotens des Netzes, nach seiner Nummer</translation>
    </message>
    <message>
        <source>Shape Function</source>
        <translation>Formfunktion</translation>
    </message>
    <message>
        <source>Node of the mesh:</source>
        <translation>Knoten des Netzes:</translation>
    </message>
    <message>
        <source>Quality &amp;Measure</source>
        <translation>Qualitäts&amp;maß</translation>
    </message>
    <message>
        <source>Which of Verdict&apos;s measures Mesh Quality colours the elements by</source>
        <translation>Nach welchem der Maße von Verdict die Netzqualität die Elemente färbt</translation>
    </message>
    <message>
        <source>Colours each element by its %1, as VTK&apos;s vtkMeshQuality computes it</source>
        <translation>Färbt jedes Element nach seinem Maß %1, wie VTKs vtkMeshQuality es berechnet</translation>
    </message>
    <message>
        <source>About Isoparametric</source>
        <translation>Über Isoparametric</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The element was saved transformed; the transform needs a bitmap in the reference view</source>
        <translation>Das Element wurde abgebildet gespeichert; die Abbildung braucht eine Bitmap in der Referenzansicht</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is in a format Open Picture does not read (%1)</source>
        <translation>Das Bild in der Zwischenablage hat ein Format, das Bild öffnen nicht liest (%1)</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste</source>
        <translation>Die Zwischenablage enthält kein Bild zum Einfügen</translation>
    </message>
    <message>
        <source>No element to transform yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Noch kein Element zum Abbilden: beginnen Sie eines mit Draw 4 NodePoly, Draw 8 NodePoly oder Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Copied the element view as shown</source>
        <translation>Die Elementansicht wie gezeigt kopiert</translation>
    </message>
    <message>
        <source>The reference view holds no bitmap to copy</source>
        <translation>Die Referenzansicht enthält keine Bitmap zum Kopieren</translation>
    </message>
    <message>
        <source>The element view holds no bitmap to copy</source>
        <translation>Die Elementansicht enthält keine Bitmap zum Kopieren</translation>
    </message>
    <message>
        <source>Copied the reference view</source>
        <translation>Referenzansicht kopiert</translation>
    </message>
    <message>
        <source>Copied the element view</source>
        <translation>Elementansicht kopiert</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>No element yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Noch kein Element: beginnen Sie eines mit Draw 4 NodePoly, Draw 8 NodePoly oder Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>%1: set up</source>
        <translation>%1: eingerichtet</translation>
    </message>
    <message>
        <source>No element to save yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Noch kein Element zum Speichern: beginnen Sie eines mit Draw 4 NodePoly, Draw 8 NodePoly oder Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>No node to split: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>Kein Knoten zum Teilen: wählen Sie einen mit [ oder ] oder zeigen Sie darauf, in einem Netz (Element &gt; Neues Netz)</translation>
    </message>
    <message>
        <source>Node %1 belongs to one element only: there is nothing to split</source>
        <translation>Knoten %1 gehört nur zu einem Element: es gibt nichts zu teilen</translation>
    </message>
    <message>
        <source>Node %1 is split into %2 nodes, one for each element that held it: drag one to open a crack</source>
        <translation>Knoten %1 ist in %2 Knoten geteilt, einen für jedes Element, das ihn hatte: ziehen Sie einen, um einen Riss zu öffnen</translation>
    </message>
    <message>
        <source>No node to join: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>Kein Knoten zum Vereinen: wählen Sie einen mit [ oder ] oder zeigen Sie darauf, in einem Netz (Element &gt; Neues Netz)</translation>
    </message>
    <message>
        <source>No other node lies at node %1&apos;s place: there is nothing to join</source>
        <translation>Kein anderer Knoten liegt an der Stelle von Knoten %1: es gibt nichts zu vereinen</translation>
    </message>
    <message>
        <source>%1 nodes at one place are one node again</source>
        <translation>%1 Knoten an einer Stelle sind wieder ein Knoten</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>%1: the patch test&apos;s largest stress error is %2</source>
        <translation>%1: der größte Spannungsfehler des Patch-Tests ist %2</translation>
    </message>
    <message>
        <source>%1: at the middle of the loaded edge u = %2, v = %3</source>
        <translation>%1: in der Mitte des belasteten Randes u = %2, v = %3</translation>
    </message>
    <message>
        <source>%1 (%2 of the published value)</source>
        <translation>%1 (%2 des veröffentlichten Wertes)</translation>
    </message>
    <message>
        <source>%1; strain energy %2, the supports&apos; forces (%3, %4)</source>
        <translation>%1; Formänderungsenergie %2, die Kräfte der Lager (%3, %4)</translation>
    </message>
    <message>
        <source>%1; drawn %2 times as large</source>
        <translation>%1; %2-fach vergrößert gezeichnet</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave 1 motion that takes no energy</source>
        <translation>Das System ist nicht lösbar: die Lager lassen 1 Bewegung zu, die keine Energie braucht</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave %1 motions that take no energy</source>
        <translation>Das System ist nicht lösbar: die Lager lassen %1 Bewegungen zu, die keine Energie brauchen</translation>
    </message>
    <message>
        <source>%1; the picture shows one of them</source>
        <translation>%1; das Bild zeigt eine davon</translation>
    </message>
    <message>
        <source>The study cannot be posed: %1</source>
        <translation>Die Studie lässt sich nicht stellen: %1</translation>
    </message>
    <message>
        <source>No mesh to solve: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>Kein Netz zum Lösen: erzeugen Sie eines mit Element &gt; Neues Netz oder Element &gt; Fertige Elemente &gt; Netze</translation>
    </message>
    <message>
        <source>The mesh was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>Das Netz wurde in einer %1 x %2-Ansicht gespeichert: seine Knoten sind auf diese %3 x %4-Ansicht skaliert</translation>
    </message>
    <message>
        <source>The element was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>Das Element wurde in einer %1 x %2-Ansicht gespeichert: seine Knoten sind auf diese %3 x %4-Ansicht skaliert</translation>
    </message>
    <message>
        <source>%1 × %2 four-node elements</source>
        <translation>%1 × %2 Vierknotenelemente</translation>
    </message>
    <message>
        <source>%1 × %2 eight-node elements</source>
        <translation>%1 × %2 Achtknotenelemente</translation>
    </message>
    <message>
        <source>%1 × %2 nine-node elements</source>
        <translation>%1 × %2 Neunknotenelemente</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>At scale %1 the view would be %2 × %3 pixels (%4 MB), more than the %5 MB an export may take</source>
        <translation>Bei Maßstab %1 wäre die Ansicht %2 × %3 Pixel groß (%4 MB), mehr als die %5 MB, die ein Export belegen darf</translation>
    </message>
    <message>
        <source>At scale %1 the ξ, η lines of its %2 elements would take %3 megapixels of drawing, more than the %4 an export may take</source>
        <translation>Bei Maßstab %1 kosteten die ξ-, η-Linien seiner %2 Elemente %3 Megapixel Zeichenarbeit, mehr als die %4, die ein Export aufwenden darf</translation>
    </message>
    <message>
        <source>There is not enough memory for this: nothing was changed</source>
        <translation>Dafür reicht der Speicher nicht: nichts wurde geändert</translation>
    </message>
    <message>
        <source>%1. Note: %2</source>
        <translation>%1. Hinweis: %2</translation>
    </message>
</context>
<context>
    <name>ReadyMade</name>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Rectangle 2 : 1</source>
        <translation>Rechteck 2 : 1</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>General quadrilateral</source>
        <translation>Allgemeines Viereck</translation>
    </message>
    <message>
        <source>Concave: corner 3 pushed in</source>
        <translation>Konkav: Ecke 3 eingedrückt</translation>
    </message>
    <message>
        <source>Bow-tie: nodes 3 and 4 swapped</source>
        <translation>Fliege: Knoten 3 und 4 vertauscht</translation>
    </message>
    <message>
        <source>Mirrored: placed clockwise</source>
        <translation>Gespiegelt: im Uhrzeigersinn gesetzt</translation>
    </message>
    <message>
        <source>Quarter ring</source>
        <translation>Viertelring</translation>
    </message>
    <message>
        <source>Bulging side</source>
        <translation>Ausgebauchte Seite</translation>
    </message>
    <message>
        <source>Quarter-point (crack tip at node 1)</source>
        <translation>Viertelpunkt (Rissspitze an Knoten 1)</translation>
    </message>
    <message>
        <source>Midside node past the quarter point</source>
        <translation>Seitenmittenknoten jenseits des Viertelpunkts</translation>
    </message>
    <message>
        <source>Centre node moved</source>
        <translation>Mittelknoten verschoben</translation>
    </message>
    <message>
        <source>Quarter annulus, eight-node</source>
        <translation>Viertelkreisring, Achtknoten</translation>
    </message>
    <message>
        <source>Four-node beside eight-node</source>
        <translation>Vierknoten neben Achtknoten</translation>
    </message>
    <message>
        <source>Pian–Sumihara beam</source>
        <translation>Pian–Sumihara-Balken</translation>
    </message>
    <message>
        <source>2 × 2 four-node</source>
        <translation>2 × 2 Vierknoten</translation>
    </message>
    <message>
        <source>2 × 2 eight-node</source>
        <translation>2 × 2 Achtknoten</translation>
    </message>
    <message>
        <source>2 × 2 nine-node</source>
        <translation>2 × 2 Neunknoten</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, four-node</source>
        <translation>MacNeal–Harder-Patch, Vierknoten</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, eight-node</source>
        <translation>MacNeal–Harder-Patch, Achtknoten</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 four-node</source>
        <translation>Cook-Membran, 4 × 4 Vierknoten</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 nine-node</source>
        <translation>Cook-Membran, 4 × 4 Neunknoten</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, regular</source>
        <translation>MacNeal–Harder-Balken, regelmäßig</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, trapezoidal</source>
        <translation>MacNeal–Harder-Balken, trapezförmig</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, parallelogram</source>
        <translation>MacNeal–Harder-Balken, Parallelogramm</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>0 or less</source>
        <translation>0 oder weniger</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 von %2 bis %3</translation>
    </message>
    <message>
        <source>%1, marked at %2</source>
        <translation>%1, markiert bei %2</translation>
    </message>
    <message>
        <source>%1; stripes: %2</source>
        <translation>%1; Streifen: %2</translation>
    </message>
    <message>
        <source>%1; the pinned point: %2</source>
        <translation>%1; der festgehaltene Punkt: %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Pixel (%1, %2), centred (%3, %4)</source>
        <translation>Pixel (%1, %2), zentriert (%3, %4)</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>midside</source>
        <translation>Seitenmitte</translation>
    </message>
    <message>
        <source>%1: outside the element</source>
        <translation>%1: außerhalb des Elements</translation>
    </message>
    <message>
        <source>%1: the element collapses here, many (ξ, η) map to this point</source>
        <translation>%1: das Element fällt hier zusammen, viele (ξ, η) bilden auf diesen Punkt ab</translation>
    </message>
    <message>
        <source>%1: outside the reference square</source>
        <translation>%1: außerhalb des Referenzquadrats</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2</source>
        <translation>%1: (ξ, η) = %2</translation>
    </message>
    <message>
        <source>%1: node %2 of %3, %4 (ξ, η) = %5</source>
        <translation>%1: Knoten %2 von %3, %4 (ξ, η) = %5</translation>
    </message>
    <message>
        <source>%1: press %2 of %3, node %4, %5 (ξ, η) = %6</source>
        <translation>%1: Klick %2 von %3, Knoten %4, %5 (ξ, η) = %6</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5, ratio %6)</source>
        <translation>%1 ist gültig: det J von %2 bis %3 px² (gestreckt um %4 bis %5, Verhältnis %6)</translation>
    </message>
    <message>
        <source>Node %1 at centred (%2, %3). %4</source>
        <translation>Knoten %1 bei zentriert (%2, %3). %4</translation>
    </message>
    <message>
        <source>%1. No live transform: the reference view holds a picture that is not a bitmap</source>
        <translation>%1. Keine Live-Abbildung: die Referenzansicht enthält ein Bild, das keine Bitmap ist</translation>
    </message>
    <message>
        <source>the edge from node %1 to node %2 has a midside node, %3, in one of its elements only</source>
        <translation>die Kante von Knoten %1 zu Knoten %2 hat nur in einem ihrer Elemente einen Seitenmittenknoten, %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>nodes %1 lie at one place but are not one node</source>
        <translation>die Knoten %1 liegen an einer Stelle, sind aber nicht ein Knoten</translation>
    </message>
    <message>
        <source>Mesh of 1 element</source>
        <translation>Netz aus 1 Element</translation>
    </message>
    <message>
        <source>Mesh of %1 elements</source>
        <translation>Netz aus %1 Elementen</translation>
    </message>
    <message>
        <source>element %1 (%2)</source>
        <translation>Element %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5)</source>
        <translation>%1 ist gültig: det J von %2 bis %3 px² (gestreckt um %4 bis %5)</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (und %2 weitere)</translation>
    </message>
    <message>
        <source>%1: outside the mesh</source>
        <translation>%1: außerhalb des Netzes</translation>
    </message>
    <message>
        <source>%1: element %2 of %3%4</source>
        <translation>%1: Element %2 von %3%4</translation>
    </message>
    <message>
        <source>Start with a pattern on the left: Draw Grid, or File &gt; Open Picture (Ctrl+O)</source>
        <translation>Beginnen Sie links mit einem Muster: Draw Grid, oder Datei &gt; Bild öffnen (Ctrl+O)</translation>
    </message>
    <message>
        <source>Now place an element on the right: Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly, then click its nodes</source>
        <translation>Setzen Sie nun rechts ein Element: Draw 4 NodePoly, Draw 8 NodePoly oder Draw 9 NodePoly, dann klicken Sie seine Knoten</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1: (ξ, η) = %2, det J = %3 px² (gestreckt um %4)</translation>
    </message>
    <message>
        <source>%1; and (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1; und (ξ, η) = %2, det J = %3 px² (gestreckt um %4)</translation>
    </message>
    <message>
        <source>%1 is valid</source>
        <translation>%1 ist gültig</translation>
    </message>
    <message>
        <source>%1 is mirrored: det J &lt; 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)</source>
        <translation>%1 ist gespiegelt: det J &lt; 0 überall (Knoten im Uhrzeigersinn gesetzt; das Muster erscheint gespiegelt)</translation>
    </message>
    <message>
        <source>%1 folds over itself: det J changes sign inside it</source>
        <translation>%1 faltet sich über sich selbst: det J wechselt in seinem Inneren das Vorzeichen</translation>
    </message>
    <message>
        <source>%1 is degenerate: det J is 0 somewhere without changing sign</source>
        <translation>%1 ist entartet: det J ist irgendwo 0, ohne das Vorzeichen zu wechseln</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>formulation</source>
        <translation>Formulierung</translation>
    </message>
    <message>
        <source>largest stress error</source>
        <translation>größter Spannungsfehler</translation>
    </message>
    <message>
        <source>v at the load point</source>
        <translation>v am Lastpunkt</translation>
    </message>
    <message>
        <source>ratio to the published value</source>
        <translation>Verhältnis zum veröffentlichten Wert</translation>
    </message>
    <message>
        <source>strain energy</source>
        <translation>Formänderungsenergie</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>voll 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>reduziert 1 × 1</translation>
    </message>
    <message>
        <source>cannot be solved: 1 free mode</source>
        <translation>nicht lösbar: 1 freier Modus</translation>
    </message>
    <message>
        <source>det J is not positive inside an element</source>
        <translation>det J ist innerhalb eines Elements nicht positiv</translation>
    </message>
    <message>
        <source>E is not a positive number</source>
        <translation>E ist keine positive Zahl</translation>
    </message>
    <message>
        <source>the thickness is not a positive number</source>
        <translation>die Dicke ist keine positive Zahl</translation>
    </message>
    <message>
        <source>the length of a unit is not a positive number</source>
        <translation>die Länge einer Einheit ist keine positive Zahl</translation>
    </message>
    <message>
        <source>the mesh has no support: its set &quot;clamped&quot; is missing or empty</source>
        <translation>das Netz hat kein Lager: seine Menge &quot;clamped&quot; fehlt oder ist leer</translation>
    </message>
    <message>
        <source>the load has nothing to act on: the set &quot;loaded&quot; holds no element&apos;s edge</source>
        <translation>die Last greift nirgends an: die Menge &quot;loaded&quot; enthält keine Kante eines Elements</translation>
    </message>
    <message>
        <source>the loaded edge has no height</source>
        <translation>der belastete Rand hat keine Höhe</translation>
    </message>
    <message>
        <source>four-node, %1</source>
        <translation>Vierknoten, %1</translation>
    </message>
    <message>
        <source>eight-node, %1</source>
        <translation>Achtknoten, %1</translation>
    </message>
    <message>
        <source>nine-node, %1</source>
        <translation>Neunknoten, %1</translation>
    </message>
    <message>
        <source>cannot be solved: %1 free modes</source>
        <translation>nicht lösbar: %1 freie Moden</translation>
    </message>
    <message>
        <source>element %1, the file&apos;s mesh.elements[%2], is degenerate, folded or mirrored: det J is not positive at its Gauss points</source>
        <translation>Element %1, in der Datei mesh.elements[%2], ist entartet, gefaltet oder gespiegelt: det J ist an seinen Gauß-Punkten nicht positiv</translation>
    </message>
    <message>
        <source>the answer is not a finite number: the study&apos;s sizes are beyond what the solve carries</source>
        <translation>die Lösung ist keine endliche Zahl: die Größen der Studie liegen jenseits dessen, was die Lösung tragen kann</translation>
    </message>
    <message>
        <source>E is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>E liegt nicht zwischen 1e-30 und 1e30, wie die Lösung es verlangt</translation>
    </message>
    <message>
        <source>the thickness is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>die Dicke liegt nicht zwischen 1e-30 und 1e30, wie die Lösung es verlangt</translation>
    </message>
    <message>
        <source>ν is not between −1 and 0.5, as an isotropic material needs</source>
        <translation>ν liegt nicht zwischen −1 und 0.5, wie ein isotroper Werkstoff es verlangt</translation>
    </message>
    <message>
        <source>the length of a unit is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>die Länge einer Einheit liegt nicht zwischen 1e-30 und 1e30, wie die Lösung es verlangt</translation>
    </message>
    <message>
        <source>the resultant is not 0 or of a size between 1e-30 and 1e30, as the solve needs</source>
        <translation>die Resultierende ist weder 0 noch von einer Größe zwischen 1e-30 und 1e30, wie die Lösung es verlangt</translation>
    </message>
    <message>
        <source>the published value is not a positive number between 1e-30 and 1e30</source>
        <translation>der veröffentlichte Wert ist keine positive Zahl zwischen 1e-30 und 1e30</translation>
    </message>
    <message>
        <source>node %1, the file&apos;s mesh.nodes[%2], is in no element</source>
        <translation>Knoten %1, in der Datei mesh.nodes[%2], gehört zu keinem Element</translation>
    </message>
    <message>
        <source>the system is ill-conditioned: its most flexible motion keeps %1 of its own stiffness, so the answer may have lost about %2 of its 16 digits</source>
        <translation>das System ist schlecht konditioniert: seine nachgiebigste Bewegung behält %1 ihrer eigenen Steifigkeit, daher hat die Lösung womöglich etwa %2 ihrer 16 Stellen verloren</translation>
    </message>
    <message>
        <source>the elements do not fit together: %1</source>
        <translation>die Elemente passen nicht zusammen: %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Node Coordinates</source>
        <translation>Knotenkoordinaten</translation>
    </message>
    <message>
        <source>Node coordinates</source>
        <translation>Knotenkoordinaten</translation>
    </message>
    <message>
        <source>Node coordinates table</source>
        <translation>Tabelle der Knotenkoordinaten</translation>
    </message>
    <message>
        <source>Each node&apos;s centred coordinates in device pixels, y up; type whole numbers inside the view</source>
        <translation>Die zentrierten Koordinaten jedes Knotens in Gerätepixeln, y nach oben; tippen Sie ganze Zahlen innerhalb der Ansicht</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Node coordinates message</source>
        <translation>Meldung der Knotenkoordinaten</translation>
    </message>
    <message>
        <source>Why a value is refused</source>
        <translation>Warum ein Wert abgelehnt wird</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Apply the coordinates</source>
        <translation>Koordinaten übernehmen</translation>
    </message>
    <message>
        <source>Moves the nodes to these coordinates</source>
        <translation>Setzt die Knoten auf diese Koordinaten</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Schließt die Tabelle</translation>
    </message>
    <message>
        <source>node %1: %2 is not a whole number</source>
        <translation>Knoten %1: %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>node %1: (%2, %3) lies outside the view</source>
        <translation>Knoten %1: (%2, %3) liegt außerhalb der Ansicht</translation>
    </message>
    <message>
        <source>New Mesh</source>
        <translation>Neues Netz</translation>
    </message>
    <message>
        <source>Kind of element</source>
        <translation>Elementart</translation>
    </message>
    <message>
        <source>The kind of every element of the mesh</source>
        <translation>Die Art jedes Elements des Netzes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>How many elements across the reference square, 1 to 8</source>
        <translation>Wie viele Elemente quer über das Referenzquadrat, 1 bis 8</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>How many elements up the reference square, 1 to 8</source>
        <translation>Wie viele Elemente das Referenzquadrat hinauf, 1 bis 8</translation>
    </message>
    <message>
        <source>Clears the element view and shows the mesh</source>
        <translation>Leert die Elementansicht und zeigt das Netz</translation>
    </message>
    <message>
        <source>Leaves the element view as it is</source>
        <translation>Lässt die Elementansicht, wie sie ist</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>plane stress</source>
        <translation>ebener Spannungszustand</translation>
    </message>
    <message>
        <source>plane strain</source>
        <translation>ebener Verzerrungszustand</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>voll 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>reduziert 1 × 1</translation>
    </message>
    <message>
        <source>QM6 (incompatible modes, Taylor&apos;s correction)</source>
        <translation>QM6 (inkompatible Moden, Taylors Korrektur)</translation>
    </message>
    <message>
        <source>Q6 (incompatible modes, fails the patch test)</source>
        <translation>Q6 (inkompatible Moden, besteht den Patch-Test nicht)</translation>
    </message>
    <message>
        <source>2 × 2</source>
        <translation>2 × 2</translation>
    </message>
    <message>
        <source>3 × 3</source>
        <translation>3 × 3</translation>
    </message>
    <message>
        <source>Patch test</source>
        <translation>Patch-Test</translation>
    </message>
    <message>
        <source>End shear</source>
        <translation>Querkraft am Ende</translation>
    </message>
    <message>
        <source>End moment</source>
        <translation>Moment am Ende</translation>
    </message>
    <message>
        <source>Cook&apos;s shear load</source>
        <translation>Cooks Schublast</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>σx</source>
        <translation>σx</translation>
    </message>
    <message>
        <source>σy</source>
        <translation>σy</translation>
    </message>
    <message>
        <source>τxy</source>
        <translation>τxy</translation>
    </message>
    <message>
        <source>von Mises</source>
        <translation>von Mises</translation>
    </message>
    <message>
        <source>at the Gauss points</source>
        <translation>an den Gauß-Punkten</translation>
    </message>
    <message>
        <source>averaged at the nodes</source>
        <translation>an den Knoten gemittelt</translation>
    </message>
    <message>
        <source>patch recovery (SPR)</source>
        <translation>Patch-Recovery (SPR)</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Studie</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Plane stress (a thin plate) or plane strain (a long body, εz = 0)</source>
        <translation>Ebener Spannungszustand (eine dünne Scheibe) oder ebener Verzerrungszustand (ein langer Körper, εz = 0)</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>Elastizitätsmodul</translation>
    </message>
    <message>
        <source>E, in the model&apos;s units of force over length squared</source>
        <translation>E, in den Einheiten des Modells: Kraft durch Länge zum Quadrat</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio</source>
        <translation>Querkontraktionszahl</translation>
    </message>
    <message>
        <source>ν, below 0.5 (and 1 in plane stress)</source>
        <translation>ν, unter 0.5 (und 1 im ebenen Spannungszustand)</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>t, in the model&apos;s units of length</source>
        <translation>t, in der Längeneinheit des Modells</translation>
    </message>
    <message>
        <source>Four-node formulation</source>
        <translation>Formulierung der Vierknotenelemente</translation>
    </message>
    <message>
        <source>How the four-node elements&apos; stiffness is formed</source>
        <translation>Wie die Steifigkeit der Vierknotenelemente gebildet wird</translation>
    </message>
    <message>
        <source>Eight-node rule</source>
        <translation>Regel der Achtknotenelemente</translation>
    </message>
    <message>
        <source>The Gauss rule of the eight-node elements&apos; stiffness</source>
        <translation>Die Gauß-Regel der Steifigkeit der Achtknotenelemente</translation>
    </message>
    <message>
        <source>Nine-node rule</source>
        <translation>Regel der Neunknotenelemente</translation>
    </message>
    <message>
        <source>The Gauss rule of the nine-node elements&apos; stiffness</source>
        <translation>Die Gauß-Regel der Steifigkeit der Neunknotenelemente</translation>
    </message>
    <message>
        <source>Load case</source>
        <translation>Lastfall</translation>
    </message>
    <message>
        <source>The patch test&apos;s displacements on the boundary, or the &quot;clamped&quot; set held and the &quot;loaded&quot; set&apos;s edges loaded</source>
        <translation>Die Verschiebungen des Patch-Tests auf dem Rand, oder die Menge &quot;clamped&quot; gehalten und die Kanten der Menge &quot;loaded&quot; belastet</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultierende</translation>
    </message>
    <message>
        <source>The load&apos;s total force, or for the end moment its moment</source>
        <translation>Die Gesamtkraft der Last, beim Moment am Ende sein Moment</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Exaggeration</source>
        <translation>Überhöhung</translation>
    </message>
    <message>
        <source>How many times as large the displacements are drawn; automatic draws the largest a tenth of the mesh&apos;s size</source>
        <translation>Wie viele Male größer die Verschiebungen gezeichnet werden; automatisch zeichnet die größte als ein Zehntel der Netzgröße</translation>
    </message>
    <message>
        <source>&amp;Stress field</source>
        <translation>&amp;Spannungsfeld</translation>
    </message>
    <message>
        <source>Stress field</source>
        <translation>Spannungsfeld</translation>
    </message>
    <message>
        <source>Colours the deformed mesh by the stress, in place of the Jacobian shading and Mesh Quality</source>
        <translation>Färbt das verformte Netz nach der Spannung, anstelle der Jacobi-Schattierung und der Netzqualität</translation>
    </message>
    <message>
        <source>Stress component</source>
        <translation>Spannungskomponente</translation>
    </message>
    <message>
        <source>The stress drawn: a component or von Mises</source>
        <translation>Die gezeichnete Spannung: eine Komponente oder von Mises</translation>
    </message>
    <message>
        <source>Stress recovery</source>
        <translation>Spannungsrückgewinnung</translation>
    </message>
    <message>
        <source>Each Gauss point&apos;s stress over the part of its element nearest it, the elements&apos; stresses averaged at each node, or recovered at each node from the Gauss points round it</source>
        <translation>Die Spannung jedes Gauß-Punkts über dem ihm nächsten Teil seines Elements, die Spannungen der Elemente an jedem Knoten gemittelt, oder an jedem Knoten aus den Gauß-Punkten ringsum zurückgewonnen</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>L&amp;ösen</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Solves the study and shows the deformed mesh; it is solved again at every change</source>
        <translation>Löst die Studie und zeigt das verformte Netz; sie wird bei jeder Änderung neu gelöst</translation>
    </message>
    <message>
        <source>&amp;Compare Formulations</source>
        <translation>Formulierungen verglei&amp;chen</translation>
    </message>
    <message>
        <source>Compare formulations</source>
        <translation>Formulierungen vergleichen</translation>
    </message>
    <message>
        <source>Solves the load case once for each formulation of the mesh&apos;s kinds and tables the figures</source>
        <translation>Löst den Lastfall einmal für jede Formulierung der Elementarten des Netzes und stellt die Kennzahlen in eine Tabelle</translation>
    </message>
    <message>
        <source>Figures of every formulation</source>
        <translation>Kennzahlen jeder Formulierung</translation>
    </message>
    <message>
        <source>The load case&apos;s figure for each formulation of the mesh&apos;s kinds</source>
        <translation>Die Kennzahl des Lastfalls für jede Formulierung der Elementarten des Netzes</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;ieren</translation>
    </message>
    <message>
        <source>Copy the figures</source>
        <translation>Die Kennzahlen kopieren</translation>
    </message>
    <message>
        <source>Copies the table as text, a tab between columns</source>
        <translation>Kopiert die Tabelle als Text, ein Tabulator zwischen den Spalten</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Als &amp;LaTeX kopieren</translation>
    </message>
    <message>
        <source>Copy the figures as LaTeX</source>
        <translation>Die Kennzahlen als LaTeX kopieren</translation>
    </message>
    <message>
        <source>Copies the table as a LaTeX tabular</source>
        <translation>Kopiert die Tabelle als LaTeX-Tabelle (tabular)</translation>
    </message>
    <message>
        <source>Study notes</source>
        <translation>Hinweise zur Studie</translation>
    </message>
    <message>
        <source>What the study&apos;s window cannot show, and why</source>
        <translation>Was das Studienfenster nicht zeigen kann, und warum</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Werkstoff</translation>
    </message>
    <message>
        <source>&amp;Analysis:</source>
        <translation>&amp;Zustand:</translation>
    </message>
    <message>
        <source>&amp;E:</source>
        <translation>&amp;E:</translation>
    </message>
    <message>
        <source>&amp;Poisson&apos;s ratio ν:</source>
        <translation>&amp;Querkontraktionszahl ν:</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>&amp;Dicke:</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulierung</translation>
    </message>
    <message>
        <source>&amp;Four-node:</source>
        <translation>&amp;Vierknoten:</translation>
    </message>
    <message>
        <source>E&amp;ight-node:</source>
        <translation>&amp;Achtknoten:</translation>
    </message>
    <message>
        <source>&amp;Nine-node:</source>
        <translation>&amp;Neunknoten:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Loa&amp;d case:</source>
        <translation>Last&amp;fall:</translation>
    </message>
    <message>
        <source>&amp;Resultant:</source>
        <translation>&amp;Resultierende:</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>E&amp;xaggeration:</source>
        <translation>Über&amp;höhung:</translation>
    </message>
    <message>
        <source>Co&amp;mponent:</source>
        <translation>&amp;Komponente:</translation>
    </message>
    <message>
        <source>Reco&amp;very:</source>
        <translation>Rück&amp;gewinnung:</translation>
    </message>
    <message>
        <source>No mesh to study: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>Kein Netz für eine Studie: erzeugen Sie eines mit Element &gt; Neues Netz oder Element &gt; Fertige Elemente &gt; Netze</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>The lessons installed with the program, and any opened with File &gt; Open Lesson</source>
        <translation>Die mit dem Programm installierten Lektionen und alle mit Datei &gt; Lektion öffnen geöffneten</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Which step of the lesson this is</source>
        <translation>Welcher Schritt der Lektion dies ist</translation>
    </message>
    <message>
        <source>Step text</source>
        <translation>Schritttext</translation>
    </message>
    <message>
        <source>What the step explains</source>
        <translation>Was der Schritt erklärt</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Stand der Lektion</translation>
    </message>
    <message>
        <source>Whether the task is done, checked at every change, and what it shows</source>
        <translation>Ob die Aufgabe erledigt ist, bei jeder Änderung geprüft, und was sie zeigt</translation>
    </message>
    <message>
        <source>Set &amp;Up</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Puts the program in the step&apos;s starting state, as one step Undo takes back</source>
        <translation>Bringt das Programm in den Ausgangszustand des Schritts, als ein Schritt, den Rückgängig zurücknimmt</translation>
    </message>
    <message>
        <source>&amp;Previous Step</source>
        <translation>&amp;Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>The step before this one</source>
        <translation>Der Schritt vor diesem</translation>
    </message>
    <message>
        <source>&amp;Next Step</source>
        <translation>&amp;Nächster Schritt</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>The step after this one</source>
        <translation>Der Schritt nach diesem</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>The element has changes that are not saved.</source>
        <translation>Das Element hat Änderungen, die nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>How many times the view&apos;s device pixels a PNG has, and the pictures inside an SVG or a PDF</source>
        <translation>Wie viele Male die Gerätepixel der Ansicht ein PNG hat, und die Bilder in einem SVG oder PDF</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>Maß&amp;stab:</translation>
    </message>
    <message>
        <source>Scale caption</source>
        <translation>Beschriftung des Maßstabs</translation>
    </message>
    <message>
        <source>Colour scales and &amp;legends beside the view</source>
        <translation>Farbskalen und &amp;Legenden neben der Ansicht</translation>
    </message>
    <message>
        <source>Colour scales and legends beside the view</source>
        <translation>Farbskalen und Legenden neben der Ansicht</translation>
    </message>
    <message>
        <source>What the aids that are on stand for, to the right of the view</source>
        <translation>Wofür die eingeschalteten Hilfen stehen, rechts neben der Ansicht</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Alle Bilder (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Element files (*.%1)</source>
        <translation>Elementdateien (*.%1)</translation>
    </message>
    <message>
        <source>Open Element</source>
        <translation>Element öffnen</translation>
    </message>
    <message>
        <source>Save Element</source>
        <translation>Element speichern</translation>
    </message>
    <message>
        <source>Export Element View</source>
        <translation>Elementansicht exportieren</translation>
    </message>
    <message>
        <source>Export Reference View</source>
        <translation>Referenzansicht exportieren</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Lessons (*.isolesson)</source>
        <translation>Lektionen (*.isolesson)</translation>
    </message>
    <message>
        <source>Isoparametric Handbook</source>
        <translation>Isoparametric-Handbuch</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Handbook text</source>
        <translation>Text des Handbuchs</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>Wie man das Programm benutzt, die Formeln, die Tastenkürzel und die Dateiformate</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message>
        <source>Opening a picture</source>
        <translation>Ein Bild wird geöffnet</translation>
    </message>
    <message>
        <source>The picture is still being read</source>
        <translation>Das Bild wird noch gelesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Öffnen des Bildes abbrechen</translation>
    </message>
    <message>
        <source>Stops reading the picture; the views stay as they are</source>
        <translation>Hört auf, das Bild zu lesen; die Ansichten bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Inspected point</source>
        <translation>Untersuchter Punkt</translation>
    </message>
    <message>
        <source>Which point the values are for: under the pointer, or pinned with P</source>
        <translation>Für welchen Punkt die Werte gelten: unter dem Zeiger oder mit P festgehalten</translation>
    </message>
    <message>
        <source>Preimage</source>
        <translation>Urbild</translation>
    </message>
    <message>
        <source>Where the element folds, a point of it has several preimages: which one the tables show</source>
        <translation>Wo sich das Element faltet, hat ein Punkt mehrere Urbilder: welches die Tabellen zeigen</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>The point in natural coordinates (xi, eta) and in centred coordinates (x, y, y up)</source>
        <translation>Der Punkt in natürlichen Koordinaten (xi, eta) und in zentrierten Koordinaten (x, y, y nach oben)</translation>
    </message>
    <message>
        <source>Shape functions</source>
        <translation>Formfunktionen</translation>
    </message>
    <message>
        <source>Each node&apos;s shape function and its derivatives at the point, and their sums</source>
        <translation>Die Formfunktion jedes Knotens und ihre Ableitungen im Punkt, und ihre Summen</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>Jacobi-Matrix</translation>
    </message>
    <message>
        <source>J = [dx/dxi dy/dxi; dx/deta dy/deta], rows by xi and eta as textbooks write it, its inverse and determinant</source>
        <translation>J = [dx/dxi dy/dxi; dx/deta dy/deta], Zeilen nach xi und eta, wie Lehrbücher es schreiben, ihre Inverse und Determinante</translation>
    </message>
    <message>
        <source>Strain-displacement matrix B</source>
        <translation>Verzerrungs-Verschiebungs-Matrix B</translation>
    </message>
    <message>
        <source>B for plane problems: rows epsilon x, epsilon y, gamma xy; columns u1, v1, u2, v2, ...</source>
        <translation>B für ebene Probleme: Zeilen epsilon x, epsilon y, gamma xy; Spalten u1, v1, u2, v2, ...</translation>
    </message>
    <message>
        <source>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: rows by ξ and η, as textbooks write it. det J in device pixels², and as a ratio to the identity map&apos;s (stretched by).</source>
        <translation>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: Zeilen nach ξ und η, wie Lehrbücher es schreiben. det J in Gerätepixeln² und als Verhältnis zu dem der identischen Abbildung (gestreckt um).</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>How J is laid out, and what det J&apos;s ratio means</source>
        <translation>Wie J angeordnet ist und was das Verhältnis von det J bedeutet</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the values</source>
        <translation>Die Werte kopieren</translation>
    </message>
    <message>
        <source>Every value as plain text, a quantity a line, with 17 significant digits</source>
        <translation>Jeder Wert als reiner Text, eine Größe pro Zeile, mit 17 signifikanten Stellen</translation>
    </message>
    <message>
        <source>Copy the values as LaTeX</source>
        <translation>Die Werte als LaTeX kopieren</translation>
    </message>
    <message>
        <source>Every value as LaTeX bmatrix environments, for lecture notes</source>
        <translation>Jeder Wert als LaTeX-bmatrix-Umgebung, für Vorlesungsunterlagen</translation>
    </message>
    <message>
        <source>LaTeX digits</source>
        <translation>LaTeX-Stellen</translation>
    </message>
    <message>
        <source>How many significant digits Copy as LaTeX writes, on every page; Copy keeps all 17</source>
        <translation>Wie viele signifikante Stellen Als LaTeX kopieren schreibt, auf jeder Seite; Kopieren behält alle 17</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>Zeigen Sie auf eine der Ansichten, oder halten Sie mit P einen Punkt fest</translation>
    </message>
    <message>
        <source>LaTeX &amp;digits</source>
        <translation>LaTeX-&amp;Stellen</translation>
    </message>
    <message>
        <source>LaTeX digits caption</source>
        <translation>Beschriftung der LaTeX-Stellen</translation>
    </message>
    <message>
        <source>Inspector pages</source>
        <translation>Seiten des Inspektors</translation>
    </message>
    <message>
        <source>The quantities at a point, or the element&apos;s quality</source>
        <translation>Die Größen in einem Punkt, oder die Qualität des Elements</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Qualität</translation>
    </message>
    <message>
        <source>I&amp;ntegration</source>
        <translation>I&amp;ntegration</translation>
    </message>
    <message>
        <source>Quality measures</source>
        <translation>Qualitätsmaße</translation>
    </message>
    <message>
        <source>The Verdict quadrilateral measures (as VTK and ParaView report them), each with its acceptable range, and the Jacobian ratios</source>
        <translation>Die Verdict-Maße für Vierecke (wie VTK und ParaView sie angeben), jedes mit seinem zulässigen Bereich, und die Jacobi-Verhältnisse</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>acceptable from</source>
        <translation>zulässig ab</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>The Verdict measures see only the four corners, nodes 1 to 4; all but distortion, which looks at det J at every node and Gauss point, miss a misplaced midside or centre node. Element &gt; Ready-made &gt; Eight-node &gt; “Midside node past the quarter point” passes every corner measure, yet the element folds near node 1: distortion, the Jacobian ratio at the nodes and det J&apos;s smallest show it. The Jacobian ratio is the largest |det J| over the smallest at the corners (and the middle for eight and nine nodes), or at the Gauss points of the element&apos;s full rule; it is negative where det J changes sign among them. det J&apos;s smallest and largest hold over the whole square. Area, jacobian and det J are in px², angles in degrees, the rest without a unit.</source>
        <translation>Die Verdict-Maße sehen nur die vier Ecken, Knoten 1 bis 4; alle außer distortion, das det J an jedem Knoten und Gauß-Punkt betrachtet, übersehen einen falsch gesetzten Seiten- oder Mittelknoten. Element &gt; Fertige Elemente &gt; Achtknoten &gt; „Midside node past the quarter point“ besteht jedes Eckmaß, und doch faltet sich das Element nahe Knoten 1: distortion, das Jacobi-Verhältnis an den Knoten und das kleinste det J zeigen es. Das Jacobi-Verhältnis ist das größte |det J| durch das kleinste an den Ecken (und in der Mitte bei acht und neun Knoten) oder an den Gauß-Punkten der vollen Regel des Elements; es ist negativ, wo det J unter ihnen das Vorzeichen wechselt. Kleinstes und größtes det J gelten über dem ganzen Quadrat. Fläche, jacobian und det J sind in px², Winkel in Grad, der Rest ohne Einheit.</translation>
    </message>
    <message>
        <source>What the measures see</source>
        <translation>Was die Maße sehen</translation>
    </message>
    <message>
        <source>Which nodes the measures look at</source>
        <translation>Welche Knoten die Maße betrachten</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>Copy the quality measures</source>
        <translation>Die Qualitätsmaße kopieren</translation>
    </message>
    <message>
        <source>A line a measure: its name, value (17 significant digits), the acceptable range&apos;s two ends, ok or out</source>
        <translation>Eine Zeile pro Maß: sein Name, Wert (17 signifikante Stellen), die beiden Enden des zulässigen Bereichs, ok oder außerhalb</translation>
    </message>
    <message>
        <source>Copy the quality measures as LaTeX</source>
        <translation>Die Qualitätsmaße als LaTeX kopieren</translation>
    </message>
    <message>
        <source>The measures as a LaTeX table, to the digits set on the Point page</source>
        <translation>Die Maße als LaTeX-Tabelle, mit den auf der Seite Punkt eingestellten Stellen</translation>
    </message>
    <message>
        <source>Quality of every element</source>
        <translation>Qualität jedes Elements</translation>
    </message>
    <message>
        <source>On a mesh: each element&apos;s Verdict measures, a row an element, then the smallest and the largest of each</source>
        <translation>Auf einem Netz: die Verdict-Maße jedes Elements, eine Zeile pro Element, dann das kleinste und das größte jedes Maßes</translation>
    </message>
    <message>
        <source>Gauss rule</source>
        <translation>Gauß-Regel</translation>
    </message>
    <message>
        <source>The Gauss-Legendre rule the area and the stiffness matrix are integrated with, and View &gt; Gauss Points draws</source>
        <translation>Die Gauß-Legendre-Regel, mit der die Fläche und die Steifigkeitsmatrix integriert werden und die Ansicht &gt; Gauß-Punkte zeichnet</translation>
    </message>
    <message>
        <source>Young&apos;s modulus E</source>
        <translation>Elastizitätsmodul E</translation>
    </message>
    <message>
        <source>Young&apos;s modulus, in any unit: K scales with it</source>
        <translation>Elastizitätsmodul, in beliebiger Einheit: K skaliert mit ihm</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio ν</source>
        <translation>Querkontraktionszahl ν</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio, below 0.5 for plane stress</source>
        <translation>Querkontraktionszahl, unter 0.5 für den ebenen Spannungszustand</translation>
    </message>
    <message>
        <source>The element&apos;s thickness: K scales with it</source>
        <translation>Die Dicke des Elements: K skaliert mit ihr</translation>
    </message>
    <message>
        <source>%1 caption</source>
        <translation>Beschriftung: %1</translation>
    </message>
    <message>
        <source>Gauss points</source>
        <translation>Gauß-Punkte</translation>
    </message>
    <message>
        <source>Each point of the rule: its natural point, weight, det J (px²) and where it lies (x, y: centred pixels, y up)</source>
        <translation>Jeder Punkt der Regel: sein natürlicher Punkt, Gewicht, det J (px²) und wo er liegt (x, y: zentrierte Pixel, y nach oben)</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Flächen</translation>
    </message>
    <message>
        <source>The element&apos;s area by the rule, the sum of weight times det J, and exactly from its boundary</source>
        <translation>Die Fläche des Elements nach der Regel, die Summe von Gewicht mal det J, und genau aus seinem Rand</translation>
    </message>
    <message>
        <source>Stiffness matrix K</source>
        <translation>Steifigkeitsmatrix K</translation>
    </message>
    <message>
        <source>Plane stress, by the chosen rule: rows and columns u1, v1, u2, v2, ... by node number</source>
        <translation>Ebener Spannungszustand, nach der gewählten Regel: Zeilen und Spalten u1, v1, u2, v2, ... nach Knotennummer</translation>
    </message>
    <message>
        <source>Eigenvalues</source>
        <translation>Eigenwerte</translation>
    </message>
    <message>
        <source>K&apos;s eigenvalues, ascending; those below 1e-10 of the largest are zero-energy modes</source>
        <translation>Die Eigenwerte von K, aufsteigend; die unter 1e-10 des größten sind Null-Energie-Moden</translation>
    </message>
    <message>
        <source>Zero-energy modes</source>
        <translation>Null-Energie-Moden</translation>
    </message>
    <message>
        <source>How many ways the element deforms without strain energy: three are rigid-body motions</source>
        <translation>Auf wie viele Weisen sich das Element ohne Formänderungsenergie verformt: drei sind Starrkörperbewegungen</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Eigenform zeigen</translation>
    </message>
    <message>
        <source>Draws the element displaced by that eigenvector over the element view, exaggerated; 0 draws none</source>
        <translation>Zeichnet das Element, um diesen Eigenvektor verschoben, überhöht über die Elementansicht; 0 zeichnet keine</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Copy the integration</source>
        <translation>Die Integration kopieren</translation>
    </message>
    <message>
        <source>The points, both areas, K row by row, its eigenvalues and the count of zero-energy modes, as plain text</source>
        <translation>Die Punkte, beide Flächen, K Zeile für Zeile, seine Eigenwerte und die Zahl der Null-Energie-Moden, als reiner Text</translation>
    </message>
    <message>
        <source>Copy the integration as LaTeX</source>
        <translation>Die Integration als LaTeX kopieren</translation>
    </message>
    <message>
        <source>The points, both areas, K and its eigenvalues in LaTeX, to the digits set on the Point page</source>
        <translation>Die Punkte, beide Flächen, K und seine Eigenwerte in LaTeX, mit den auf der Seite Punkt eingestellten Stellen</translation>
    </message>
    <message>
        <source>Show &amp;mode</source>
        <translation>&amp;Eigenform zeigen</translation>
    </message>
    <message>
        <source>Show mode caption</source>
        <translation>Beschriftung von Eigenform zeigen</translation>
    </message>
    <message>
        <source>No complete element yet</source>
        <translation>Noch kein vollständiges Element</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Erledigt: %1</translation>
    </message>
    <message>
        <source>To do: %1</source>
        <translation>Zu tun: %1</translation>
    </message>
</context>
</TS>
