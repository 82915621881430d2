<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Montre comment les fonctions de forme d&apos;un élément quadrilatère isoparamétrique (quatre, huit ou neuf nœuds)
transforment le carré de référence, sur un damier ou une image.

  FILE                  une image (PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF, EMF) ou un fichier d&apos;élément
  --export OUT          écrire une vue du fichier d&apos;élément telle que le programme la montre après l&apos;avoir ouvert,
                        sans écran : PNG, SVG ou PDF selon l&apos;extension de OUT ; sort avec 1 s&apos;il ne le peut pas
  --scale N             avec --export : 1, 2, 4 ou 8 fois les pixels de la vue (1 au départ)
  --view element|reference
                        avec --export : quelle vue (element au départ)
  --no-scales           avec --export : sans les échelles de couleurs et les légendes des aides actives,
                        qui se trouvent sinon à côté de la vue
  --report OUT.json     résoudre l&apos;étude du maillage du fichier d&apos;élément, sans écran, et écrire le déplacement
                        de chaque nœud, la contrainte à chaque point de Gauss et les valeurs du cas de charge ;
                        sort avec 1, en disant pourquoi, s&apos;il ne le peut pas
  -h, --help            ce texte
  --version             la version et la licence
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation :</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Four-node element</source>
        <translation>Élément à quatre nœuds</translation>
    </message>
    <message>
        <source>Eight-node element</source>
        <translation>Élément à huit nœuds</translation>
    </message>
    <message>
        <source>Nine-node element</source>
        <translation>Élément à neuf nœuds</translation>
    </message>
    <message>
        <source>four-node element</source>
        <translation>élément à quatre nœuds</translation>
    </message>
    <message>
        <source>eight-node element</source>
        <translation>élément à huit nœuds</translation>
    </message>
    <message>
        <source>nine-node element</source>
        <translation>élément à neuf nœuds</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Transform the four-node element</source>
        <translation>Transformer l&apos;élément à quatre nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Porte le carré de référence sur l&apos;élément à quatre nœuds</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>Place une image BMP, ICO, WMF, EMF ou TIFF dans la vue de référence, à sa propre taille</translation>
    </message>
    <message>
        <source>Transform the eight-node element</source>
        <translation>Transformer l&apos;élément à huit nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element and outlines it in red</source>
        <translation>Porte le carré de référence sur l&apos;élément à huit nœuds et le borde de rouge</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary, corner, midside, corner, ...</source>
        <translation>Commence un élément à huit nœuds : cliquez ses huit nœuds le long du bord, coin, milieu, coin, ...</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>Commence un élément à quatre nœuds : cliquez ses quatre coins</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>Peint le damier rouge et bleu dans la vue de référence</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>Jacobien</translation>
    </message>
    <message>
        <source>Shades det J over the element: pale where it is small, green where it is largest, striped where it is 0 or less</source>
        <translation>Ombre det J sur l&apos;élément : pâle où il est petit, vert où il est le plus grand, hachuré où il est nul ou négatif</translation>
    </message>
    <message>
        <source>ξ, η lines</source>
        <translation>Lignes ξ, η</translation>
    </message>
    <message>
        <source>Draws the images of the lines ξ = -1, -0.8, ..., 1 and η = -1, -0.8, ..., 1 on the element</source>
        <translation>Dessine les images des lignes ξ = -1, -0.8, ..., 1 et η = -1, -0.8, ..., 1 sur l&apos;élément</translation>
    </message>
    <message>
        <source>Node numbers</source>
        <translation>N° des nœuds</translation>
    </message>
    <message>
        <source>Numbers the nodes on the element, and on the reference square where each click goes</source>
        <translation>Numérote les nœuds sur l&apos;élément, et sur le carré de référence là où va chaque clic</translation>
    </message>
    <message>
        <source>Live transform</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>Pendant qu&apos;un nœud est déplacé, l&apos;image le suit</translation>
    </message>
    <message>
        <source>Reference view</source>
        <translation>Vue de référence</translation>
    </message>
    <message>
        <source>The reference square: its middle 200 device pixels are ξ, η from -1 to 1</source>
        <translation>Le carré de référence : ses 200 pixels centraux sont ξ, η de -1 à 1</translation>
    </message>
    <message>
        <source>Element view</source>
        <translation>Vue de l&apos;élément</translation>
    </message>
    <message>
        <source>The element: click its nodes here, and drag them once all are placed</source>
        <translation>L&apos;élément : cliquez ici ses nœuds, et déplacez-les une fois tous placés</translation>
    </message>
    <message>
        <source>Shape function colour scale, reference view</source>
        <translation>Échelle de couleurs de la fonction de forme, vue de référence</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the reference view stand for</source>
        <translation>Ce que représentent les couleurs de la fonction de forme sur la vue de référence</translation>
    </message>
    <message>
        <source>Jacobian colour scale</source>
        <translation>Échelle de couleurs du jacobien</translation>
    </message>
    <message>
        <source>What the colours of the Jacobian shading stand for, in px²</source>
        <translation>Ce que représentent les couleurs de l&apos;ombrage du jacobien, en px²</translation>
    </message>
    <message>
        <source>Mesh quality colour scale</source>
        <translation>Échelle de couleurs de la qualité du maillage</translation>
    </message>
    <message>
        <source>What the colours of Mesh Quality stand for: the chosen measure, from the worst element&apos;s to the best&apos;s</source>
        <translation>Ce que représentent les couleurs de la qualité du maillage : la mesure choisie, de la valeur du pire élément à celle du meilleur</translation>
    </message>
    <message>
        <source>Stress colour scale</source>
        <translation>Échelle de couleurs de la contrainte</translation>
    </message>
    <message>
        <source>What the colours of the solution&apos;s stress field stand for, in the model&apos;s units of stress</source>
        <translation>Ce que représentent les couleurs du champ de contrainte de la solution, dans les unités de contrainte du modèle</translation>
    </message>
    <message>
        <source>Shape function colour scale, element view</source>
        <translation>Échelle de couleurs de la fonction de forme, vue de l&apos;élément</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the element view stand for</source>
        <translation>Ce que représentent les couleurs de la fonction de forme sur la vue de l&apos;élément</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
    <message>
        <source>What the pointer is over, what the next click places, and whether the element is valid</source>
        <translation>Ce que survole le pointeur, ce que place le prochain clic, et si l&apos;élément est valide</translation>
    </message>
    <message>
        <source>Legends</source>
        <translation>Légendes</translation>
    </message>
    <message>
        <source>What Jacobian at Pointer, Gauss Points and a mode shown draw over the views, while they are on</source>
        <translation>Ce que J sous le pointeur, les points de Gauss et un mode affiché dessinent sur les vues, tant qu&apos;ils sont actifs</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>at</source>
        <translation>en</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>nœud %1</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>somme</translation>
    </message>
    <message>
        <source>J, row ξ</source>
        <translation>J, ligne ξ</translation>
    </message>
    <message>
        <source>J, row η</source>
        <translation>J, ligne η</translation>
    </message>
    <message>
        <source>det J (px², ratio)</source>
        <translation>det J (px², rapport)</translation>
    </message>
    <message>
        <source>J⁻¹, row 1</source>
        <translation>J⁻¹, ligne 1</translation>
    </message>
    <message>
        <source>J⁻¹, row 2</source>
        <translation>J⁻¹, ligne 2</translation>
    </message>
    <message>
        <source>det J = 0: J has no inverse here</source>
        <translation>det J = 0 : J n&apos;a pas d&apos;inverse ici</translation>
    </message>
    <message>
        <source>Preimage %1 of %2: (ξ, η) = (%3, %4)</source>
        <translation>Antécédent %1 sur %2 : (ξ, η) = (%3, %4)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>out</source>
        <translation>hors</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>smallest</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>largest</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>poids</translation>
    </message>
    <message>
        <source>det J (px²)</source>
        <translation>det J (px²)</translation>
    </message>
    <message>
        <source>point %1</source>
        <translation>point %1</translation>
    </message>
    <message>
        <source>det J is 0 at a Gauss point: B, and so K, does not exist there</source>
        <translation>det J vaut 0 en un point de Gauss : B, et donc K, n&apos;y existe pas</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions, %2 spurious)</source>
        <translation>Modes à énergie nulle : %1 (3 sont des mouvements de corps rigide, %2 parasites)</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions)</source>
        <translation>Modes à énergie nulle : %1 (3 sont des mouvements de corps rigide)</translation>
    </message>
    <message>
        <source>No complete element yet: the inspector follows the element the element view shows</source>
        <translation>Pas encore d&apos;élément complet : l&apos;inspecteur suit l&apos;élément que montre la vue de l&apos;élément</translation>
    </message>
    <message>
        <source>Pinned (P or Escape unpins)</source>
        <translation>Épinglé (P ou Échap libère)</translation>
    </message>
    <message>
        <source>The pointer is on the reference view outside the square</source>
        <translation>Le pointeur est sur la vue de référence, hors du carré</translation>
    </message>
    <message>
        <source>Under the pointer: reference view, pixel (%1, %2)</source>
        <translation>Sous le pointeur : vue de référence, pixel (%1, %2)</translation>
    </message>
    <message>
        <source>The pointer is on the element view outside the element</source>
        <translation>Le pointeur est sur la vue de l&apos;élément, hors de l&apos;élément</translation>
    </message>
    <message>
        <source>Under the pointer: element view, pixel (%1, %2)</source>
        <translation>Sous le pointeur : vue de l&apos;élément, pixel (%1, %2)</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>Pointez l&apos;une des vues, ou épinglez un point avec P</translation>
    </message>
    <message>
        <source>Element %1 of %2. %3</source>
        <translation>Élément %1 sur %2. %3</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a four-node element the rule gives the exact area from %4 × %4 points on, since det J is linear in each of ξ and η.</source>
        <translation>Aire par la règle %1 × %1 : %2 px² ; exacte, par le bord : %3 px². Pour un élément à quatre nœuds, la règle donne l&apos;aire exacte dès %4 × %4 points, car det J est linéaire en ξ et en η.</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For an eight-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>Aire par la règle %1 × %1 : %2 px² ; exacte, par le bord : %3 px². Pour un élément à huit nœuds, la règle donne l&apos;aire exacte dès %4 × %4 points, car det J est au plus cubique en ξ et en η.</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a nine-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>Aire par la règle %1 × %1 : %2 px² ; exacte, par le bord : %3 px². Pour un élément à neuf nœuds, la règle donne l&apos;aire exacte dès %4 × %4 points, car det J est au plus cubique en ξ et en η.</translation>
    </message>
</context>
<context>
    <name>Legends</name>
    <message>
        <source>Jacobian at Pointer: orange, a step of 0.2 in ξ: 0.2 (∂x/∂ξ, ∂y/∂ξ); green, in η: 0.2 (∂x/∂η, ∂y/∂η); the ellipse: the circle of radius 0.2 round (ξ, η)</source>
        <translation>J sous le pointeur : orange, un pas de 0.2 en ξ : 0.2 (∂x/∂ξ, ∂y/∂ξ) ; vert, en η : 0.2 (∂x/∂η, ∂y/∂η) ; l&apos;ellipse : le cercle de rayon 0.2 autour de (ξ, η)</translation>
    </message>
    <message>
        <source>Gauss points, %1 × %1: dots on the reference square; on the element, disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Points de Gauss, %1 × %1 : des points sur le carré de référence ; sur l&apos;élément, des disques d&apos;aire poids × |det J|, rouges où det J &lt; 0</translation>
    </message>
    <message>
        <source>Mode %1 of K: the element displaced by its eigenvector, exaggerated, with its lines ξ = 0 and η = 0 dashed</source>
        <translation>Mode %1 de K : l&apos;élément déplacé selon son vecteur propre, amplifié, avec ses lignes ξ = 0 et η = 0 en tirets</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Picture…</source>
        <translation>&amp;Ouvrir une image…</translation>
    </message>
    <message>
        <source>Puts a PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF or EMF picture into the reference view, fitted to the reference square</source>
        <translation>Place une image PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF ou EMF dans la vue de référence, ajustée au carré de référence</translation>
    </message>
    <message>
        <source>Open &amp;Element…</source>
        <translation>Ouvrir un &amp;élément…</translation>
    </message>
    <message>
        <source>Opens an element file: the element, the reference pattern and the aids as they were saved</source>
        <translation>Ouvre un fichier d&apos;élément : l&apos;élément, le motif de référence et les aides tels qu&apos;enregistrés</translation>
    </message>
    <message>
        <source>&amp;Save Element</source>
        <translation>Enregi&amp;strer l&apos;élément</translation>
    </message>
    <message>
        <source>Saves the element, the reference pattern and the aids to the element file (asks for a name the first time)</source>
        <translation>Enregistre l&apos;élément, le motif de référence et les aides dans le fichier d&apos;élément (demande un nom la première fois)</translation>
    </message>
    <message>
        <source>Save Element &amp;As…</source>
        <translation>Enregistrer l&apos;élément so&amp;us…</translation>
    </message>
    <message>
        <source>Saves the element to an element file of a new name</source>
        <translation>Enregistre l&apos;élément dans un fichier d&apos;élément d&apos;un nouveau nom</translation>
    </message>
    <message>
        <source>Open &amp;Lesson…</source>
        <translation>Ouvrir une &amp;leçon…</translation>
    </message>
    <message>
        <source>Opens a lesson file, a teacher&apos;s own or one installed, in the lessons&apos; window</source>
        <translation>Ouvre un fichier de leçon, celui d&apos;un enseignant ou un installé, dans la fenêtre des leçons</translation>
    </message>
    <message>
        <source>E&amp;xport Element View…</source>
        <translation>E&amp;xporter la vue de l&apos;élément…</translation>
    </message>
    <message>
        <source>Writes the element view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Écrit la vue de l&apos;élément telle que l&apos;écran la montre, aides comprises : pixels PNG, ou SVG ou PDF avec les aides en vecteurs</translation>
    </message>
    <message>
        <source>Export &amp;Reference View…</source>
        <translation>Exporter la vue de &amp;référence…</translation>
    </message>
    <message>
        <source>Writes the reference view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Écrit la vue de référence telle que l&apos;écran la montre, aides comprises : pixels PNG, ou SVG ou PDF avec les aides en vecteurs</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Ferme le programme</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Takes back the last step: a command, a press, a whole drag, a nudge, typed coordinates, a ready-made element or a picture</source>
        <translation>Reprend la dernière étape : une commande, un clic, un déplacement entier, un décalage, des coordonnées saisies, un élément prêt ou une image</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Does again the step that Undo took back</source>
        <translation>Refait l&apos;étape qu&apos;Annuler a reprise</translation>
    </message>
    <message>
        <source>&amp;Copy Element View</source>
        <translation>&amp;Copier la vue de l&apos;élément</translation>
    </message>
    <message>
        <source>Copies the element view&apos;s picture to the clipboard</source>
        <translation>Copie l&apos;image de la vue de l&apos;élément dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy &amp;Reference View</source>
        <translation>Copier la vue de ré&amp;férence</translation>
    </message>
    <message>
        <source>Copies the reference view&apos;s picture to the clipboard</source>
        <translation>Copie l&apos;image de la vue de référence dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy Element View as &amp;Shown</source>
        <translation>Copier la vue de l&apos;élément telle que &amp;montrée</translation>
    </message>
    <message>
        <source>Copies the element view as the screen shows it, aids included, as an export to PNG writes it</source>
        <translation>Copie la vue de l&apos;élément telle que l&apos;écran la montre, aides comprises, comme l&apos;écrit un export en PNG</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Puts the clipboard&apos;s picture into the reference view, fitted to the reference square</source>
        <translation>Place l&apos;image du presse-papiers dans la vue de référence, ajustée au carré de référence</translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation>É&amp;lément</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>Peint le damier rouge et bleu dans la vue de référence</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>Place une image BMP, ICO, WMF, EMF ou TIFF dans la vue de référence, à sa propre taille</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>Commence un élément à quatre nœuds : cliquez ses quatre coins</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary</source>
        <translation>Commence un élément à huit nœuds : cliquez ses huit nœuds le long du bord</translation>
    </message>
    <message>
        <source>Starts a nine-node element: click its eight nodes round the boundary, then the centre node</source>
        <translation>Commence un élément à neuf nœuds : cliquez ses huit nœuds le long du bord, puis le nœud central</translation>
    </message>
    <message>
        <source>Transform Four-Node Element</source>
        <translation>Transformer l&apos;élément à quatre nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Porte le carré de référence sur l&apos;élément à quatre nœuds</translation>
    </message>
    <message>
        <source>Transform Eight-Node Element</source>
        <translation>Transformer l&apos;élément à huit nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element</source>
        <translation>Porte le carré de référence sur l&apos;élément à huit nœuds</translation>
    </message>
    <message>
        <source>Transform Nine-Node Element</source>
        <translation>Transformer l&apos;élément à neuf nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the nine-node element</source>
        <translation>Porte le carré de référence sur l&apos;élément à neuf nœuds</translation>
    </message>
    <message>
        <source>Node &amp;Coordinates…</source>
        <translation>C&amp;oordonnées des nœuds…</translation>
    </message>
    <message>
        <source>A table of the element&apos;s nodes in centred coordinates, to type them exactly</source>
        <translation>Un tableau des nœuds de l&apos;élément en coordonnées centrées, pour les saisir exactement</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformer</translation>
    </message>
    <message>
        <source>Carries the reference square onto the element the element view shows, or its mesh&apos;s layout onto the mesh</source>
        <translation>Porte le carré de référence sur l&apos;élément de la vue de l&apos;élément, ou la disposition d&apos;un maillage sur le maillage</translation>
    </message>
    <message>
        <source>New &amp;Mesh…</source>
        <translation>Nouveau &amp;maillage…</translation>
    </message>
    <message>
        <source>Clears the element view and shows a mesh of columns × rows elements of one kind over the reference square&apos;s cells</source>
        <translation>Vide la vue de l&apos;élément et montre un maillage de colonnes × lignes éléments d&apos;un type sur les cellules du carré de référence</translation>
    </message>
    <message>
        <source>S&amp;plit Node</source>
        <translation>&amp;Scinder le nœud</translation>
    </message>
    <message>
        <source>The selected node, or the one under the pointer, becomes one node per element that held it: drag one to open a crack</source>
        <translation>Le nœud choisi, ou celui sous le pointeur, devient un nœud par élément qui le portait : déplacez-en un pour ouvrir une fissure</translation>
    </message>
    <message>
        <source>&amp;Join Nodes</source>
        <translation>&amp;Joindre les nœuds</translation>
    </message>
    <message>
        <source>Nodes at the selected node&apos;s place, or the pointer&apos;s node&apos;s, become one node again</source>
        <translation>Les nœuds à la place du nœud choisi, ou du nœud sous le pointeur, redeviennent un seul nœud</translation>
    </message>
    <message>
        <source>S&amp;olve Study</source>
        <translation>&amp;Résoudre l&apos;étude</translation>
    </message>
    <message>
        <source>Solves plane elasticity on the mesh by its study and carries the picture onto the deformed mesh, exaggerated; the status line gives the figures</source>
        <translation>Résout l&apos;élasticité plane sur le maillage selon son étude et porte l&apos;image sur le maillage déformé, amplifié ; la ligne d&apos;état donne les valeurs</translation>
    </message>
    <message>
        <source>Stud&amp;y…</source>
        <translation>Ét&amp;ude…</translation>
    </message>
    <message>
        <source>The mesh&apos;s study: the material, each kind&apos;s formulation, the load case, how the solution is drawn, and every formulation&apos;s figure in a table to copy</source>
        <translation>L&apos;étude du maillage : le matériau, la formulation de chaque type, le cas de charge, le dessin de la solution, et la valeur de chaque formulation dans un tableau à copier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Jacobian</source>
        <translation>&amp;Jacobien</translation>
    </message>
    <message>
        <source>Shades det J over the element</source>
        <translation>Ombre det J sur l&apos;élément</translation>
    </message>
    <message>
        <source>ξ, η &amp;Lines</source>
        <translation>&amp;Lignes ξ, η</translation>
    </message>
    <message>
        <source>Draws the images of the natural coordinate lines on the element</source>
        <translation>Dessine les images des lignes de coordonnées naturelles sur l&apos;élément</translation>
    </message>
    <message>
        <source>Node &amp;Numbers</source>
        <translation>&amp;Numéros des nœuds</translation>
    </message>
    <message>
        <source>Numbers the nodes on both views</source>
        <translation>Numérote les nœuds sur les deux vues</translation>
    </message>
    <message>
        <source>Live &amp;Transform</source>
        <translation>&amp;Transformation en direct</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>Pendant qu&apos;un nœud est déplacé, l&apos;image le suit</translation>
    </message>
    <message>
        <source>J&amp;acobian at Pointer</source>
        <translation>J sous le &amp;pointeur</translation>
    </message>
    <message>
        <source>Draws J at the point under the pointer: its rows as arrows, and the ellipse a small circle of (ξ, η) maps to</source>
        <translation>Dessine J au point sous le pointeur : ses lignes en flèches, et l&apos;ellipse image d&apos;un petit cercle autour de (ξ, η)</translation>
    </message>
    <message>
        <source>&amp;Gauss Points</source>
        <translation>Points de &amp;Gauss</translation>
    </message>
    <message>
        <source>Draws the Gauss rule&apos;s points: dots on the reference square, and on the element disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Dessine les points de la règle de Gauss : des points sur le carré de référence, et sur l&apos;élément des disques d&apos;aire poids × |det J|, rouges où det J &lt; 0</translation>
    </message>
    <message>
        <source>&amp;Continuous Picture</source>
        <translation>Image &amp;continue</translation>
    </message>
    <message>
        <source>Covers the element with the reference picture as the map carries it, each pixel from its preimage, without the dots&apos; holes</source>
        <translation>Couvre l&apos;élément de l&apos;image de référence telle que l&apos;application la porte, chaque pixel depuis son antécédent, sans les trous des points</translation>
    </message>
    <message>
        <source>&amp;Element Numbers</source>
        <translation>Numéros des &amp;éléments</translation>
    </message>
    <message>
        <source>Numbers each element of a mesh at its middle, beside the nodes&apos; numbers</source>
        <translation>Numérote chaque élément d&apos;un maillage en son milieu, à côté des numéros des nœuds</translation>
    </message>
    <message>
        <source>Mesh &amp;Quality</source>
        <translation>&amp;Qualité du maillage</translation>
    </message>
    <message>
        <source>Fills each element of a mesh in the colour of the chosen quality measure, in place of the Jacobian shading, and outlines the worst</source>
        <translation>Remplit chaque élément d&apos;un maillage de la couleur de la mesure de qualité choisie, à la place de l&apos;ombrage du jacobien, et borde le pire</translation>
    </message>
    <message>
        <source>&amp;Inspector</source>
        <translation>&amp;Inspecteur</translation>
    </message>
    <message>
        <source>N, their derivatives, J, det J, J&apos;s inverse and B at the point under the pointer or pinned</source>
        <translation>N, leurs dérivées, J, det J, l&apos;inverse de J et B au point sous le pointeur ou épinglé</translation>
    </message>
    <message>
        <source>&amp;Pin Point Under Pointer</source>
        <translation>&amp;Fixer le point sous le pointeur</translation>
    </message>
    <message>
        <source>Pins the point under the pointer for the inspector, or unpins it (Escape unpins it too)</source>
        <translation>Fixe le point sous le pointeur pour l&apos;inspecteur, ou le libère (Échap le libère aussi)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Handbook</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>Comment utiliser le programme, les formules, les raccourcis et les formats de fichier</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Leçons</translation>
    </message>
    <message>
        <source>Lessons of a few short steps each: set one up, do its task, and the program says when it is done and what it shows</source>
        <translation>Des leçons de quelques étapes courtes : préparez-en une, faites sa tâche, et le programme dit quand elle est faite et ce qu&apos;elle montre</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>La version et la licence du programme</translation>
    </message>
    <message>
        <source>&amp;Ready-made</source>
        <translation>&amp;Prêts à l&apos;emploi</translation>
    </message>
    <message>
        <source>Elements a lecture shows, placed exactly rather than clicked</source>
        <translation>Des éléments qu&apos;un cours montre, placés exactement plutôt que cliqués</translation>
    </message>
    <message>
        <source>&amp;Four-node</source>
        <translation>&amp;Quatre nœuds</translation>
    </message>
    <message>
        <source>Ready-made four-node elements</source>
        <translation>Éléments à quatre nœuds prêts à l&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;Eight-node</source>
        <translation>&amp;Huit nœuds</translation>
    </message>
    <message>
        <source>Ready-made eight-node elements</source>
        <translation>Éléments à huit nœuds prêts à l&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;Nine-node</source>
        <translation>&amp;Neuf nœuds</translation>
    </message>
    <message>
        <source>Ready-made nine-node elements</source>
        <translation>Éléments à neuf nœuds prêts à l&apos;emploi</translation>
    </message>
    <message>
        <source>Places the element exactly: %1</source>
        <translation>Place l&apos;élément exactement : %1</translation>
    </message>
    <message>
        <source>&amp;Meshes</source>
        <translation>&amp;Maillages</translation>
    </message>
    <message>
        <source>Meshes lectures and benchmarks use, scaled into the element view</source>
        <translation>Des maillages qu&apos;utilisent les cours et les cas tests, mis à l&apos;échelle de la vue de l&apos;élément</translation>
    </message>
    <message>
        <source>Shows the mesh %1, its reference layout its own shape on the reference square</source>
        <translation>Montre le maillage %1, sa disposition de référence étant sa propre forme sur le carré de référence</translation>
    </message>
    <message>
        <source>Shape &amp;Function</source>
        <translation>Fonction de f&amp;orme</translation>
    </message>
    <message>
        <source>Plots one node&apos;s shape function over both views, with contour lines at every 0.25</source>
        <translation>Trace la fonction de forme d&apos;un nœud sur les deux vues, avec des lignes de niveau tous les 0.25</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>Node &amp;%1</source>
        <translation>Nœud &amp;%1</translation>
    </message>
    <message>
        <source>No shape-function plot</source>
        <translation>Aucune fonction de forme tracée</translation>
    </message>
    <message>
        <source>N%1 as colours, orange below 0 and purple above, with contours at every 0.25 and node %1 ringed</source>
        <translation>N%1 en couleurs, orange sous 0 et violet au-dessus, avec des lignes de niveau tous les 0.25 et le nœud %1 cerclé</translation>
    </message>
    <message>
        <source>&amp;Other Node…</source>
        <translation>A&amp;utre nœud…</translation>
    </message>
    <message>
        <source>The global shape function of any node of the mesh, by its number</source>
        <translation>La fonction de forme globale de n&apos;importe quel nœud du maillage, par son numéro</translation>
    </message>
    <message>
        <source>Shape Function</source>
        <translation>Fonction de forme</translation>
    </message>
    <message>
        <source>Node of the mesh:</source>
        <translation>Nœud du maillage :</translation>
    </message>
    <message>
        <source>Quality &amp;Measure</source>
        <translation>&amp;Mesure de qualité</translation>
    </message>
    <message>
        <source>Which of Verdict&apos;s measures Mesh Quality colours the elements by</source>
        <translation>Selon laquelle des mesures de Verdict la qualité du maillage colore les éléments</translation>
    </message>
    <message>
        <source>Colours each element by its %1, as VTK&apos;s vtkMeshQuality computes it</source>
        <translation>Colore chaque élément selon sa mesure %1, telle que la calcule vtkMeshQuality de VTK</translation>
    </message>
    <message>
        <source>About Isoparametric</source>
        <translation>À propos d&apos;Isoparametric</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The element was saved transformed; the transform needs a bitmap in the reference view</source>
        <translation>L&apos;élément a été enregistré transformé ; la transformation demande une image bitmap dans la vue de référence</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is in a format Open Picture does not read (%1)</source>
        <translation>L&apos;image du presse-papiers est dans un format qu&apos;Ouvrir une image ne lit pas (%1)</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste</source>
        <translation>Le presse-papiers ne contient aucune image à coller</translation>
    </message>
    <message>
        <source>No element to transform yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Pas encore d&apos;élément à transformer : commencez-en un avec Draw 4 NodePoly, Draw 8 NodePoly ou Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Copied the element view as shown</source>
        <translation>Vue de l&apos;élément copiée telle qu&apos;affichée</translation>
    </message>
    <message>
        <source>The reference view holds no bitmap to copy</source>
        <translation>La vue de référence ne contient aucune image bitmap à copier</translation>
    </message>
    <message>
        <source>The element view holds no bitmap to copy</source>
        <translation>La vue de l&apos;élément ne contient aucune image bitmap à copier</translation>
    </message>
    <message>
        <source>Copied the reference view</source>
        <translation>Vue de référence copiée</translation>
    </message>
    <message>
        <source>Copied the element view</source>
        <translation>Vue de l&apos;élément copiée</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exporté</translation>
    </message>
    <message>
        <source>No element yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Pas encore d&apos;élément : commencez-en un avec Draw 4 NodePoly, Draw 8 NodePoly ou Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>%1: set up</source>
        <translation>%1 : mis en place</translation>
    </message>
    <message>
        <source>No element to save yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Pas encore d&apos;élément à enregistrer : commencez-en un avec Draw 4 NodePoly, Draw 8 NodePoly ou Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>No node to split: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>Aucun nœud à séparer : choisissez-en un avec [ ou ], ou pointez-le, sur un maillage (Élément &gt; Nouveau maillage)</translation>
    </message>
    <message>
        <source>Node %1 belongs to one element only: there is nothing to split</source>
        <translation>Le nœud %1 n&apos;appartient qu&apos;à un élément : il n&apos;y a rien à séparer</translation>
    </message>
    <message>
        <source>Node %1 is split into %2 nodes, one for each element that held it: drag one to open a crack</source>
        <translation>Le nœud %1 est séparé en %2 nœuds, un par élément qui le contenait : faites-en glisser un pour ouvrir une fissure</translation>
    </message>
    <message>
        <source>No node to join: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>Aucun nœud à joindre : choisissez-en un avec [ ou ], ou pointez-le, sur un maillage (Élément &gt; Nouveau maillage)</translation>
    </message>
    <message>
        <source>No other node lies at node %1&apos;s place: there is nothing to join</source>
        <translation>Aucun autre nœud n&apos;est à la place du nœud %1 : il n&apos;y a rien à joindre</translation>
    </message>
    <message>
        <source>%1 nodes at one place are one node again</source>
        <translation>%1 nœuds au même endroit ne font de nouveau qu&apos;un</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>%1: the patch test&apos;s largest stress error is %2</source>
        <translation>%1 : la plus grande erreur de contrainte du patch test est %2</translation>
    </message>
    <message>
        <source>%1: at the middle of the loaded edge u = %2, v = %3</source>
        <translation>%1 : au milieu du bord chargé u = %2, v = %3</translation>
    </message>
    <message>
        <source>%1 (%2 of the published value)</source>
        <translation>%1 (%2 de la valeur publiée)</translation>
    </message>
    <message>
        <source>%1; strain energy %2, the supports&apos; forces (%3, %4)</source>
        <translation>%1 ; énergie de déformation %2, les forces des appuis (%3, %4)</translation>
    </message>
    <message>
        <source>%1; drawn %2 times as large</source>
        <translation>%1 ; dessiné %2 fois plus grand</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave 1 motion that takes no energy</source>
        <translation>Le système n&apos;a pas de solution : les appuis laissent 1 mouvement qui ne demande aucune énergie</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave %1 motions that take no energy</source>
        <translation>Le système n&apos;a pas de solution : les appuis laissent %1 mouvements qui ne demandent aucune énergie</translation>
    </message>
    <message>
        <source>%1; the picture shows one of them</source>
        <translation>%1 ; l&apos;image en montre un</translation>
    </message>
    <message>
        <source>The study cannot be posed: %1</source>
        <translation>L&apos;étude ne peut pas être posée : %1</translation>
    </message>
    <message>
        <source>No mesh to solve: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>Pas de maillage à résoudre : créez-en un avec Élément &gt; Nouveau maillage ou Élément &gt; Prêts à l&apos;emploi &gt; Maillages</translation>
    </message>
    <message>
        <source>The mesh was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>Le maillage a été enregistré dans une vue de %1 x %2 : ses nœuds sont mis à l&apos;échelle de celle-ci, de %3 x %4</translation>
    </message>
    <message>
        <source>The element was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>L&apos;élément a été enregistré dans une vue de %1 x %2 : ses nœuds sont mis à l&apos;échelle de celle-ci, de %3 x %4</translation>
    </message>
    <message>
        <source>%1 × %2 four-node elements</source>
        <translation>%1 × %2 éléments à quatre nœuds</translation>
    </message>
    <message>
        <source>%1 × %2 eight-node elements</source>
        <translation>%1 × %2 éléments à huit nœuds</translation>
    </message>
    <message>
        <source>%1 × %2 nine-node elements</source>
        <translation>%1 × %2 éléments à neuf nœuds</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>At scale %1 the view would be %2 × %3 pixels (%4 MB), more than the %5 MB an export may take</source>
        <translation>À l&apos;échelle %1, la vue ferait %2 × %3 pixels (%4 Mo), plus que les %5 Mo qu&apos;une exportation peut occuper</translation>
    </message>
    <message>
        <source>At scale %1 the ξ, η lines of its %2 elements would take %3 megapixels of drawing, more than the %4 an export may take</source>
        <translation>À l&apos;échelle %1, les lignes ξ, η de ses %2 éléments demanderaient %3 mégapixels de tracé, plus que les %4 qu&apos;une exportation peut tracer</translation>
    </message>
    <message>
        <source>There is not enough memory for this: nothing was changed</source>
        <translation>La mémoire ne suffit pas pour cela : rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>%1. Note: %2</source>
        <translation>%1. Remarque : %2</translation>
    </message>
</context>
<context>
    <name>ReadyMade</name>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Rectangle 2 : 1</source>
        <translation>Rectangle 2 : 1</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallélogramme</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>General quadrilateral</source>
        <translation>Quadrilatère quelconque</translation>
    </message>
    <message>
        <source>Concave: corner 3 pushed in</source>
        <translation>Concave : coin 3 enfoncé</translation>
    </message>
    <message>
        <source>Bow-tie: nodes 3 and 4 swapped</source>
        <translation>Nœud papillon : nœuds 3 et 4 échangés</translation>
    </message>
    <message>
        <source>Mirrored: placed clockwise</source>
        <translation>En miroir : placé dans le sens horaire</translation>
    </message>
    <message>
        <source>Quarter ring</source>
        <translation>Quart d&apos;anneau</translation>
    </message>
    <message>
        <source>Bulging side</source>
        <translation>Côté bombé</translation>
    </message>
    <message>
        <source>Quarter-point (crack tip at node 1)</source>
        <translation>Quart de point (pointe de fissure au nœud 1)</translation>
    </message>
    <message>
        <source>Midside node past the quarter point</source>
        <translation>Nœud milieu au-delà du quart</translation>
    </message>
    <message>
        <source>Centre node moved</source>
        <translation>Nœud central déplacé</translation>
    </message>
    <message>
        <source>Quarter annulus, eight-node</source>
        <translation>Quart de couronne, huit nœuds</translation>
    </message>
    <message>
        <source>Four-node beside eight-node</source>
        <translation>Quatre nœuds à côté de huit nœuds</translation>
    </message>
    <message>
        <source>Pian–Sumihara beam</source>
        <translation>Poutre de Pian–Sumihara</translation>
    </message>
    <message>
        <source>2 × 2 four-node</source>
        <translation>2 × 2 à quatre nœuds</translation>
    </message>
    <message>
        <source>2 × 2 eight-node</source>
        <translation>2 × 2 à huit nœuds</translation>
    </message>
    <message>
        <source>2 × 2 nine-node</source>
        <translation>2 × 2 à neuf nœuds</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, four-node</source>
        <translation>Patch de MacNeal–Harder, quatre nœuds</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, eight-node</source>
        <translation>Patch de MacNeal–Harder, huit nœuds</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 four-node</source>
        <translation>Membrane de Cook, 4 × 4 à quatre nœuds</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 nine-node</source>
        <translation>Membrane de Cook, 4 × 4 à neuf nœuds</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, regular</source>
        <translation>Poutre de MacNeal–Harder, régulière</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, trapezoidal</source>
        <translation>Poutre de MacNeal–Harder, trapézoïdale</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, parallelogram</source>
        <translation>Poutre de MacNeal–Harder, parallélogramme</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>0 or less</source>
        <translation>0 ou moins</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>%1, marked at %2</source>
        <translation>%1, graduée à %2</translation>
    </message>
    <message>
        <source>%1; stripes: %2</source>
        <translation>%1 ; rayures : %2</translation>
    </message>
    <message>
        <source>%1; the pinned point: %2</source>
        <translation>%1 ; le point épinglé : %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Pixel (%1, %2), centred (%3, %4)</source>
        <translation>Pixel (%1, %2), centré (%3, %4)</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>coin</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>midside</source>
        <translation>milieu de côté</translation>
    </message>
    <message>
        <source>%1: outside the element</source>
        <translation>%1 : hors de l&apos;élément</translation>
    </message>
    <message>
        <source>%1: the element collapses here, many (ξ, η) map to this point</source>
        <translation>%1 : l&apos;élément s&apos;écrase ici, de nombreux (ξ, η) ont ce point pour image</translation>
    </message>
    <message>
        <source>%1: outside the reference square</source>
        <translation>%1 : hors du carré de référence</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2</source>
        <translation>%1 : (ξ, η) = %2</translation>
    </message>
    <message>
        <source>%1: node %2 of %3, %4 (ξ, η) = %5</source>
        <translation>%1 : nœud %2 sur %3, %4 (ξ, η) = %5</translation>
    </message>
    <message>
        <source>%1: press %2 of %3, node %4, %5 (ξ, η) = %6</source>
        <translation>%1 : clic %2 sur %3, nœud %4, %5 (ξ, η) = %6</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5, ratio %6)</source>
        <translation>%1 est valide : det J de %2 à %3 px² (étiré de %4 à %5, rapport %6)</translation>
    </message>
    <message>
        <source>Node %1 at centred (%2, %3). %4</source>
        <translation>Nœud %1 en centré (%2, %3). %4</translation>
    </message>
    <message>
        <source>%1. No live transform: the reference view holds a picture that is not a bitmap</source>
        <translation>%1. Pas de transformation en direct : la vue de référence contient une image qui n&apos;est pas une image bitmap</translation>
    </message>
    <message>
        <source>the edge from node %1 to node %2 has a midside node, %3, in one of its elements only</source>
        <translation>le bord du nœud %1 au nœud %2 a un nœud milieu, %3, dans un seul de ses éléments</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>nodes %1 lie at one place but are not one node</source>
        <translation>les nœuds %1 sont au même endroit mais ne sont pas un seul nœud</translation>
    </message>
    <message>
        <source>Mesh of 1 element</source>
        <translation>Maillage de 1 élément</translation>
    </message>
    <message>
        <source>Mesh of %1 elements</source>
        <translation>Maillage de %1 éléments</translation>
    </message>
    <message>
        <source>element %1 (%2)</source>
        <translation>l&apos;élément %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5)</source>
        <translation>%1 est valide : det J de %2 à %3 px² (étiré de %4 à %5)</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (et %2 de plus)</translation>
    </message>
    <message>
        <source>%1: outside the mesh</source>
        <translation>%1 : hors du maillage</translation>
    </message>
    <message>
        <source>%1: element %2 of %3%4</source>
        <translation>%1 : élément %2 sur %3%4</translation>
    </message>
    <message>
        <source>Start with a pattern on the left: Draw Grid, or File &gt; Open Picture (Ctrl+O)</source>
        <translation>Commencez par un motif à gauche : Draw Grid, ou Fichier &gt; Ouvrir une image (Ctrl+O)</translation>
    </message>
    <message>
        <source>Now place an element on the right: Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly, then click its nodes</source>
        <translation>Placez maintenant un élément à droite : Draw 4 NodePoly, Draw 8 NodePoly ou Draw 9 NodePoly, puis cliquez ses nœuds</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1 : (ξ, η) = %2, det J = %3 px² (étiré de %4)</translation>
    </message>
    <message>
        <source>%1; and (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1 ; et (ξ, η) = %2, det J = %3 px² (étiré de %4)</translation>
    </message>
    <message>
        <source>%1 is valid</source>
        <translation>%1 est valide</translation>
    </message>
    <message>
        <source>%1 is mirrored: det J &lt; 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)</source>
        <translation>%1 est en miroir : det J &lt; 0 partout (nœuds placés dans le sens horaire ; le motif sort en miroir)</translation>
    </message>
    <message>
        <source>%1 folds over itself: det J changes sign inside it</source>
        <translation>%1 se replie sur lui-même : det J change de signe à l&apos;intérieur</translation>
    </message>
    <message>
        <source>%1 is degenerate: det J is 0 somewhere without changing sign</source>
        <translation>%1 est dégénéré : det J s&apos;annule quelque part sans changer de signe</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>formulation</source>
        <translation>formulation</translation>
    </message>
    <message>
        <source>largest stress error</source>
        <translation>plus grande erreur de contrainte</translation>
    </message>
    <message>
        <source>v at the load point</source>
        <translation>v au point de charge</translation>
    </message>
    <message>
        <source>ratio to the published value</source>
        <translation>rapport à la valeur publiée</translation>
    </message>
    <message>
        <source>strain energy</source>
        <translation>énergie de déformation</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>complète 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>réduite 1 × 1</translation>
    </message>
    <message>
        <source>cannot be solved: 1 free mode</source>
        <translation>sans solution : 1 mode libre</translation>
    </message>
    <message>
        <source>det J is not positive inside an element</source>
        <translation>det J n&apos;est pas positif à l&apos;intérieur d&apos;un élément</translation>
    </message>
    <message>
        <source>E is not a positive number</source>
        <translation>E n&apos;est pas un nombre positif</translation>
    </message>
    <message>
        <source>the thickness is not a positive number</source>
        <translation>l&apos;épaisseur n&apos;est pas un nombre positif</translation>
    </message>
    <message>
        <source>the length of a unit is not a positive number</source>
        <translation>la longueur d&apos;une unité n&apos;est pas un nombre positif</translation>
    </message>
    <message>
        <source>the mesh has no support: its set &quot;clamped&quot; is missing or empty</source>
        <translation>le maillage n&apos;a pas d&apos;appui : son ensemble &quot;clamped&quot; manque ou est vide</translation>
    </message>
    <message>
        <source>the load has nothing to act on: the set &quot;loaded&quot; holds no element&apos;s edge</source>
        <translation>la charge n&apos;a rien sur quoi agir : l&apos;ensemble &quot;loaded&quot; ne contient aucun bord d&apos;élément</translation>
    </message>
    <message>
        <source>the loaded edge has no height</source>
        <translation>le bord chargé n&apos;a pas de hauteur</translation>
    </message>
    <message>
        <source>four-node, %1</source>
        <translation>quatre nœuds, %1</translation>
    </message>
    <message>
        <source>eight-node, %1</source>
        <translation>huit nœuds, %1</translation>
    </message>
    <message>
        <source>nine-node, %1</source>
        <translation>neuf nœuds, %1</translation>
    </message>
    <message>
        <source>cannot be solved: %1 free modes</source>
        <translation>sans solution : %1 modes libres</translation>
    </message>
    <message>
        <source>element %1, the file&apos;s mesh.elements[%2], is degenerate, folded or mirrored: det J is not positive at its Gauss points</source>
        <translation>l&apos;élément %1, mesh.elements[%2] dans le fichier, est dégénéré, replié ou retourné : det J n&apos;est pas positif en ses points de Gauss</translation>
    </message>
    <message>
        <source>the answer is not a finite number: the study&apos;s sizes are beyond what the solve carries</source>
        <translation>la réponse n&apos;est pas un nombre fini : les grandeurs de l&apos;étude dépassent ce que la résolution peut porter</translation>
    </message>
    <message>
        <source>E is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>E n&apos;est pas entre 1e-30 et 1e30, comme la résolution l&apos;exige</translation>
    </message>
    <message>
        <source>the thickness is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>l&apos;épaisseur n&apos;est pas entre 1e-30 et 1e30, comme la résolution l&apos;exige</translation>
    </message>
    <message>
        <source>ν is not between −1 and 0.5, as an isotropic material needs</source>
        <translation>ν n&apos;est pas entre −1 et 0.5, comme l&apos;exige un matériau isotrope</translation>
    </message>
    <message>
        <source>the length of a unit is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>la longueur d&apos;une unité n&apos;est pas entre 1e-30 et 1e30, comme la résolution l&apos;exige</translation>
    </message>
    <message>
        <source>the resultant is not 0 or of a size between 1e-30 and 1e30, as the solve needs</source>
        <translation>la résultante n&apos;est ni 0 ni d&apos;une grandeur entre 1e-30 et 1e30, comme la résolution l&apos;exige</translation>
    </message>
    <message>
        <source>the published value is not a positive number between 1e-30 and 1e30</source>
        <translation>la valeur publiée n&apos;est pas un nombre positif entre 1e-30 et 1e30</translation>
    </message>
    <message>
        <source>node %1, the file&apos;s mesh.nodes[%2], is in no element</source>
        <translation>le nœud %1, mesh.nodes[%2] dans le fichier, n&apos;appartient à aucun élément</translation>
    </message>
    <message>
        <source>the system is ill-conditioned: its most flexible motion keeps %1 of its own stiffness, so the answer may have lost about %2 of its 16 digits</source>
        <translation>le système est mal conditionné : son mouvement le plus souple garde %1 de sa propre raideur, la réponse a donc pu perdre environ %2 de ses 16 chiffres</translation>
    </message>
    <message>
        <source>the elements do not fit together: %1</source>
        <translation>les éléments ne s&apos;ajustent pas entre eux : %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Node Coordinates</source>
        <translation>Coordonnées des nœuds</translation>
    </message>
    <message>
        <source>Node coordinates</source>
        <translation>Coordonnées des nœuds</translation>
    </message>
    <message>
        <source>Node coordinates table</source>
        <translation>Tableau des coordonnées des nœuds</translation>
    </message>
    <message>
        <source>Each node&apos;s centred coordinates in device pixels, y up; type whole numbers inside the view</source>
        <translation>Les coordonnées centrées de chaque nœud en pixels de l&apos;appareil, y vers le haut ; saisissez des entiers à l&apos;intérieur de la vue</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Node coordinates message</source>
        <translation>Message des coordonnées des nœuds</translation>
    </message>
    <message>
        <source>Why a value is refused</source>
        <translation>Pourquoi une valeur est refusée</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Apply the coordinates</source>
        <translation>Appliquer les coordonnées</translation>
    </message>
    <message>
        <source>Moves the nodes to these coordinates</source>
        <translation>Place les nœuds à ces coordonnées</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Ferme le tableau</translation>
    </message>
    <message>
        <source>node %1: %2 is not a whole number</source>
        <translation>nœud %1 : %2 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>node %1: (%2, %3) lies outside the view</source>
        <translation>nœud %1 : (%2, %3) est hors de la vue</translation>
    </message>
    <message>
        <source>New Mesh</source>
        <translation>Nouveau maillage</translation>
    </message>
    <message>
        <source>Kind of element</source>
        <translation>Type d&apos;élément</translation>
    </message>
    <message>
        <source>The kind of every element of the mesh</source>
        <translation>Le type de chaque élément du maillage</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>How many elements across the reference square, 1 to 8</source>
        <translation>Combien d&apos;éléments en travers du carré de référence, de 1 à 8</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>How many elements up the reference square, 1 to 8</source>
        <translation>Combien d&apos;éléments en hauteur du carré de référence, de 1 à 8</translation>
    </message>
    <message>
        <source>Clears the element view and shows the mesh</source>
        <translation>Vide la vue de l&apos;élément et montre le maillage</translation>
    </message>
    <message>
        <source>Leaves the element view as it is</source>
        <translation>Laisse la vue de l&apos;élément telle qu&apos;elle est</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colonnes :</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Lignes :</translation>
    </message>
    <message>
        <source>plane stress</source>
        <translation>contraintes planes</translation>
    </message>
    <message>
        <source>plane strain</source>
        <translation>déformations planes</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>complète 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>réduite 1 × 1</translation>
    </message>
    <message>
        <source>QM6 (incompatible modes, Taylor&apos;s correction)</source>
        <translation>QM6 (modes incompatibles, correction de Taylor)</translation>
    </message>
    <message>
        <source>Q6 (incompatible modes, fails the patch test)</source>
        <translation>Q6 (modes incompatibles, échoue au patch test)</translation>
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
        <translation>Patch test</translation>
    </message>
    <message>
        <source>End shear</source>
        <translation>Effort tranchant en bout</translation>
    </message>
    <message>
        <source>End moment</source>
        <translation>Moment en bout</translation>
    </message>
    <message>
        <source>Cook&apos;s shear load</source>
        <translation>Cisaillement de Cook</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Traction</translation>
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
        <translation>aux points de Gauss</translation>
    </message>
    <message>
        <source>averaged at the nodes</source>
        <translation>moyennée aux nœuds</translation>
    </message>
    <message>
        <source>patch recovery (SPR)</source>
        <translation>reconstruction par patchs (SPR)</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Étude</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Hypothèse</translation>
    </message>
    <message>
        <source>Plane stress (a thin plate) or plane strain (a long body, εz = 0)</source>
        <translation>Contraintes planes (une plaque mince) ou déformations planes (un corps long, εz = 0)</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>Module d&apos;Young</translation>
    </message>
    <message>
        <source>E, in the model&apos;s units of force over length squared</source>
        <translation>E, dans les unités du modèle : une force par longueur au carré</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio</source>
        <translation>Coefficient de Poisson</translation>
    </message>
    <message>
        <source>ν, below 0.5 (and 1 in plane stress)</source>
        <translation>ν, sous 0.5 (et 1 en contraintes planes)</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>t, in the model&apos;s units of length</source>
        <translation>t, dans l&apos;unité de longueur du modèle</translation>
    </message>
    <message>
        <source>Four-node formulation</source>
        <translation>Formulation à quatre nœuds</translation>
    </message>
    <message>
        <source>How the four-node elements&apos; stiffness is formed</source>
        <translation>Comment la rigidité des éléments à quatre nœuds est formée</translation>
    </message>
    <message>
        <source>Eight-node rule</source>
        <translation>Règle à huit nœuds</translation>
    </message>
    <message>
        <source>The Gauss rule of the eight-node elements&apos; stiffness</source>
        <translation>La règle de Gauss de la rigidité des éléments à huit nœuds</translation>
    </message>
    <message>
        <source>Nine-node rule</source>
        <translation>Règle à neuf nœuds</translation>
    </message>
    <message>
        <source>The Gauss rule of the nine-node elements&apos; stiffness</source>
        <translation>La règle de Gauss de la rigidité des éléments à neuf nœuds</translation>
    </message>
    <message>
        <source>Load case</source>
        <translation>Cas de charge</translation>
    </message>
    <message>
        <source>The patch test&apos;s displacements on the boundary, or the &quot;clamped&quot; set held and the &quot;loaded&quot; set&apos;s edges loaded</source>
        <translation>Les déplacements du patch test sur le bord, ou l&apos;ensemble &quot;clamped&quot; tenu et les arêtes de l&apos;ensemble &quot;loaded&quot; chargées</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Résultante</translation>
    </message>
    <message>
        <source>The load&apos;s total force, or for the end moment its moment</source>
        <translation>La force totale de la charge, ou pour le moment en bout son moment</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Exaggeration</source>
        <translation>Exagération</translation>
    </message>
    <message>
        <source>How many times as large the displacements are drawn; automatic draws the largest a tenth of the mesh&apos;s size</source>
        <translation>Combien de fois plus grands les déplacements sont dessinés ; automatique dessine le plus grand au dixième de la taille du maillage</translation>
    </message>
    <message>
        <source>&amp;Stress field</source>
        <translation>Champ de con&amp;trainte</translation>
    </message>
    <message>
        <source>Stress field</source>
        <translation>Champ de contrainte</translation>
    </message>
    <message>
        <source>Colours the deformed mesh by the stress, in place of the Jacobian shading and Mesh Quality</source>
        <translation>Colore le maillage déformé selon la contrainte, à la place de l&apos;ombrage du jacobien et de la qualité du maillage</translation>
    </message>
    <message>
        <source>Stress component</source>
        <translation>Composante de contrainte</translation>
    </message>
    <message>
        <source>The stress drawn: a component or von Mises</source>
        <translation>La contrainte dessinée : une composante ou von Mises</translation>
    </message>
    <message>
        <source>Stress recovery</source>
        <translation>Reconstruction de la contrainte</translation>
    </message>
    <message>
        <source>Each Gauss point&apos;s stress over the part of its element nearest it, the elements&apos; stresses averaged at each node, or recovered at each node from the Gauss points round it</source>
        <translation>La contrainte de chaque point de Gauss sur la partie de son élément la plus proche, les contraintes des éléments moyennées à chaque nœud, ou reconstruites à chaque nœud depuis les points de Gauss alentour</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Résou&amp;dre</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Solves the study and shows the deformed mesh; it is solved again at every change</source>
        <translation>Résout l&apos;étude et montre le maillage déformé ; elle est résolue à nouveau à chaque changement</translation>
    </message>
    <message>
        <source>&amp;Compare Formulations</source>
        <translation>Comparer les &amp;formulations</translation>
    </message>
    <message>
        <source>Compare formulations</source>
        <translation>Comparer les formulations</translation>
    </message>
    <message>
        <source>Solves the load case once for each formulation of the mesh&apos;s kinds and tables the figures</source>
        <translation>Résout le cas de charge une fois pour chaque formulation des types d&apos;éléments du maillage et en dresse le tableau</translation>
    </message>
    <message>
        <source>Figures of every formulation</source>
        <translation>Valeurs de chaque formulation</translation>
    </message>
    <message>
        <source>The load case&apos;s figure for each formulation of the mesh&apos;s kinds</source>
        <translation>La valeur du cas de charge pour chaque formulation des types d&apos;éléments du maillage</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>Copy the figures</source>
        <translation>Copier les valeurs</translation>
    </message>
    <message>
        <source>Copies the table as text, a tab between columns</source>
        <translation>Copie le tableau en texte, une tabulation entre les colonnes</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Copier en &amp;LaTeX</translation>
    </message>
    <message>
        <source>Copy the figures as LaTeX</source>
        <translation>Copier les valeurs en LaTeX</translation>
    </message>
    <message>
        <source>Copies the table as a LaTeX tabular</source>
        <translation>Copie le tableau en tabular LaTeX</translation>
    </message>
    <message>
        <source>Study notes</source>
        <translation>Notes de l&apos;étude</translation>
    </message>
    <message>
        <source>What the study&apos;s window cannot show, and why</source>
        <translation>Ce que la fenêtre de l&apos;étude ne peut pas montrer, et pourquoi</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>&amp;Analysis:</source>
        <translation>&amp;Hypothèse :</translation>
    </message>
    <message>
        <source>&amp;E:</source>
        <translation>&amp;E :</translation>
    </message>
    <message>
        <source>&amp;Poisson&apos;s ratio ν:</source>
        <translation>Coefficient de &amp;Poisson ν :</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>Épaisseu&amp;r :</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>&amp;Four-node:</source>
        <translation>&amp;Quatre nœuds :</translation>
    </message>
    <message>
        <source>E&amp;ight-node:</source>
        <translation>Hu&amp;it nœuds :</translation>
    </message>
    <message>
        <source>&amp;Nine-node:</source>
        <translation>&amp;Neuf nœuds :</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Loa&amp;d case:</source>
        <translation>Cas de &amp;charge :</translation>
    </message>
    <message>
        <source>&amp;Resultant:</source>
        <translation>Ré&amp;sultante :</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>E&amp;xaggeration:</source>
        <translation>E&amp;xagération :</translation>
    </message>
    <message>
        <source>Co&amp;mponent:</source>
        <translation>Co&amp;mposante :</translation>
    </message>
    <message>
        <source>Reco&amp;very:</source>
        <translation>Reconstr&amp;uction :</translation>
    </message>
    <message>
        <source>No mesh to study: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>Pas de maillage à étudier : créez-en un avec Élément &gt; Nouveau maillage ou Élément &gt; Prêts à l&apos;emploi &gt; Maillages</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>The lessons installed with the program, and any opened with File &gt; Open Lesson</source>
        <translation>Les leçons installées avec le programme, et celles ouvertes avec Fichier &gt; Ouvrir une leçon</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Which step of the lesson this is</source>
        <translation>Quelle étape de la leçon c&apos;est</translation>
    </message>
    <message>
        <source>Step text</source>
        <translation>Texte de l&apos;étape</translation>
    </message>
    <message>
        <source>What the step explains</source>
        <translation>Ce que l&apos;étape explique</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Avancement de la leçon</translation>
    </message>
    <message>
        <source>Whether the task is done, checked at every change, and what it shows</source>
        <translation>Si la tâche est faite, vérifié à chaque changement, et ce qu&apos;elle montre</translation>
    </message>
    <message>
        <source>Set &amp;Up</source>
        <translation>P&amp;réparer</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Préparer</translation>
    </message>
    <message>
        <source>Puts the program in the step&apos;s starting state, as one step Undo takes back</source>
        <translation>Met le programme dans l&apos;état de départ de l&apos;étape, en une étape qu&apos;Annuler reprend</translation>
    </message>
    <message>
        <source>&amp;Previous Step</source>
        <translation>Étape &amp;précédente</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>The step before this one</source>
        <translation>L&apos;étape avant celle-ci</translation>
    </message>
    <message>
        <source>&amp;Next Step</source>
        <translation>Étape &amp;suivante</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>The step after this one</source>
        <translation>L&apos;étape après celle-ci</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>The element has changes that are not saved.</source>
        <translation>L&apos;élément a des modifications qui ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Les enregistrer avant de fermer ?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>How many times the view&apos;s device pixels a PNG has, and the pictures inside an SVG or a PDF</source>
        <translation>Combien de fois les pixels de la vue a un PNG, et les images dans un SVG ou un PDF</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>É&amp;chelle :</translation>
    </message>
    <message>
        <source>Scale caption</source>
        <translation>Légende de l&apos;échelle</translation>
    </message>
    <message>
        <source>Colour scales and &amp;legends beside the view</source>
        <translation>Échelles de couleurs et &amp;légendes à côté de la vue</translation>
    </message>
    <message>
        <source>Colour scales and legends beside the view</source>
        <translation>Échelles de couleurs et légendes à côté de la vue</translation>
    </message>
    <message>
        <source>What the aids that are on stand for, to the right of the view</source>
        <translation>Ce que représentent les aides actives, à droite de la vue</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Toutes les images (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Element files (*.%1)</source>
        <translation>Fichiers d&apos;élément (*.%1)</translation>
    </message>
    <message>
        <source>Open Element</source>
        <translation>Ouvrir un élément</translation>
    </message>
    <message>
        <source>Save Element</source>
        <translation>Enregistrer l&apos;élément</translation>
    </message>
    <message>
        <source>Export Element View</source>
        <translation>Exporter la vue de l&apos;élément</translation>
    </message>
    <message>
        <source>Export Reference View</source>
        <translation>Exporter la vue de référence</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>Lessons (*.isolesson)</source>
        <translation>Leçons (*.isolesson)</translation>
    </message>
    <message>
        <source>Isoparametric Handbook</source>
        <translation>Manuel d&apos;Isoparametric</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Handbook text</source>
        <translation>Texte du manuel</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>Comment utiliser le programme, les formules, les raccourcis et les formats de fichier</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>Opening a picture</source>
        <translation>Ouverture d&apos;une image</translation>
    </message>
    <message>
        <source>The picture is still being read</source>
        <translation>L&apos;image est encore en cours de lecture</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Annuler l&apos;ouverture de l&apos;image</translation>
    </message>
    <message>
        <source>Stops reading the picture; the views stay as they are</source>
        <translation>Arrête de lire l&apos;image ; les vues restent telles qu&apos;elles sont</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Inspected point</source>
        <translation>Point inspecté</translation>
    </message>
    <message>
        <source>Which point the values are for: under the pointer, or pinned with P</source>
        <translation>Pour quel point sont les valeurs : sous le pointeur, ou épinglé avec P</translation>
    </message>
    <message>
        <source>Preimage</source>
        <translation>Antécédent</translation>
    </message>
    <message>
        <source>Where the element folds, a point of it has several preimages: which one the tables show</source>
        <translation>Là où l&apos;élément se replie, un point a plusieurs antécédents : celui que montrent les tableaux</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>The point in natural coordinates (xi, eta) and in centred coordinates (x, y, y up)</source>
        <translation>Le point en coordonnées naturelles (xi, eta) et en coordonnées centrées (x, y, y vers le haut)</translation>
    </message>
    <message>
        <source>Shape functions</source>
        <translation>Fonctions de forme</translation>
    </message>
    <message>
        <source>Each node&apos;s shape function and its derivatives at the point, and their sums</source>
        <translation>La fonction de forme de chaque nœud et ses dérivées au point, et leurs sommes</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>Jacobienne</translation>
    </message>
    <message>
        <source>J = [dx/dxi dy/dxi; dx/deta dy/deta], rows by xi and eta as textbooks write it, its inverse and determinant</source>
        <translation>J = [dx/dxi dy/dxi; dx/deta dy/deta], lignes par xi et eta comme l&apos;écrivent les manuels, son inverse et son déterminant</translation>
    </message>
    <message>
        <source>Strain-displacement matrix B</source>
        <translation>Matrice déformations-déplacements B</translation>
    </message>
    <message>
        <source>B for plane problems: rows epsilon x, epsilon y, gamma xy; columns u1, v1, u2, v2, ...</source>
        <translation>B pour les problèmes plans : lignes epsilon x, epsilon y, gamma xy ; colonnes u1, v1, u2, v2, ...</translation>
    </message>
    <message>
        <source>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: rows by ξ and η, as textbooks write it. det J in device pixels², and as a ratio to the identity map&apos;s (stretched by).</source>
        <translation>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η] : lignes par ξ et η, comme l&apos;écrivent les manuels. det J en pixels² de l&apos;appareil, et en rapport à celui de l&apos;application identité (étiré de).</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convention</translation>
    </message>
    <message>
        <source>How J is laid out, and what det J&apos;s ratio means</source>
        <translation>Comment J est disposée, et ce que signifie le rapport de det J</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the values</source>
        <translation>Copier les valeurs</translation>
    </message>
    <message>
        <source>Every value as plain text, a quantity a line, with 17 significant digits</source>
        <translation>Chaque valeur en texte brut, une grandeur par ligne, avec 17 chiffres significatifs</translation>
    </message>
    <message>
        <source>Copy the values as LaTeX</source>
        <translation>Copier les valeurs en LaTeX</translation>
    </message>
    <message>
        <source>Every value as LaTeX bmatrix environments, for lecture notes</source>
        <translation>Chaque valeur en environnements bmatrix de LaTeX, pour les notes de cours</translation>
    </message>
    <message>
        <source>LaTeX digits</source>
        <translation>Chiffres LaTeX</translation>
    </message>
    <message>
        <source>How many significant digits Copy as LaTeX writes, on every page; Copy keeps all 17</source>
        <translation>Combien de chiffres significatifs Copier en LaTeX écrit, sur chaque page ; Copier les garde tous les 17</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>Pointez l&apos;une des vues, ou épinglez un point avec P</translation>
    </message>
    <message>
        <source>LaTeX &amp;digits</source>
        <translation>Chi&amp;ffres LaTeX</translation>
    </message>
    <message>
        <source>LaTeX digits caption</source>
        <translation>Légende des chiffres LaTeX</translation>
    </message>
    <message>
        <source>Inspector pages</source>
        <translation>Pages de l&apos;inspecteur</translation>
    </message>
    <message>
        <source>The quantities at a point, or the element&apos;s quality</source>
        <translation>Les grandeurs en un point, ou la qualité de l&apos;élément</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Point</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Qualité</translation>
    </message>
    <message>
        <source>I&amp;ntegration</source>
        <translation>I&amp;ntégration</translation>
    </message>
    <message>
        <source>Quality measures</source>
        <translation>Mesures de qualité</translation>
    </message>
    <message>
        <source>The Verdict quadrilateral measures (as VTK and ParaView report them), each with its acceptable range, and the Jacobian ratios</source>
        <translation>Les mesures de quadrilatère de Verdict (telles que VTK et ParaView les donnent), chacune avec son domaine acceptable, et les rapports du jacobien</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>acceptable from</source>
        <translation>acceptable de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>The Verdict measures see only the four corners, nodes 1 to 4; all but distortion, which looks at det J at every node and Gauss point, miss a misplaced midside or centre node. Element &gt; Ready-made &gt; Eight-node &gt; “Midside node past the quarter point” passes every corner measure, yet the element folds near node 1: distortion, the Jacobian ratio at the nodes and det J&apos;s smallest show it. The Jacobian ratio is the largest |det J| over the smallest at the corners (and the middle for eight and nine nodes), or at the Gauss points of the element&apos;s full rule; it is negative where det J changes sign among them. det J&apos;s smallest and largest hold over the whole square. Area, jacobian and det J are in px², angles in degrees, the rest without a unit.</source>
        <translation>Les mesures de Verdict ne voient que les quatre coins, nœuds 1 à 4 ; toutes sauf distortion, qui regarde det J à chaque nœud et point de Gauss, manquent un nœud milieu ou central mal placé. Élément &gt; Prêts à l&apos;emploi &gt; Huit nœuds &gt; « Midside node past the quarter point » passe chaque mesure de coin, et pourtant l&apos;élément se replie près du nœud 1 : distortion, le rapport du jacobien aux nœuds et le plus petit det J le montrent. Le rapport du jacobien est le plus grand |det J| sur le plus petit aux coins (et au milieu pour huit et neuf nœuds), ou aux points de Gauss de la règle complète de l&apos;élément ; il est négatif où det J change de signe parmi eux. Le plus petit et le plus grand det J valent sur tout le carré. Aire, jacobian et det J sont en px², les angles en degrés, le reste sans unité.</translation>
    </message>
    <message>
        <source>What the measures see</source>
        <translation>Ce que voient les mesures</translation>
    </message>
    <message>
        <source>Which nodes the measures look at</source>
        <translation>Quels nœuds les mesures regardent</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>Copy the quality measures</source>
        <translation>Copier les mesures de qualité</translation>
    </message>
    <message>
        <source>A line a measure: its name, value (17 significant digits), the acceptable range&apos;s two ends, ok or out</source>
        <translation>Une ligne par mesure : son nom, sa valeur (17 chiffres significatifs), les deux bornes du domaine acceptable, ok ou hors</translation>
    </message>
    <message>
        <source>Copy the quality measures as LaTeX</source>
        <translation>Copier les mesures de qualité en LaTeX</translation>
    </message>
    <message>
        <source>The measures as a LaTeX table, to the digits set on the Point page</source>
        <translation>Les mesures en tableau LaTeX, aux chiffres réglés sur la page Point</translation>
    </message>
    <message>
        <source>Quality of every element</source>
        <translation>Qualité de chaque élément</translation>
    </message>
    <message>
        <source>On a mesh: each element&apos;s Verdict measures, a row an element, then the smallest and the largest of each</source>
        <translation>Sur un maillage : les mesures de Verdict de chaque élément, une ligne par élément, puis la plus petite et la plus grande de chacune</translation>
    </message>
    <message>
        <source>Gauss rule</source>
        <translation>Règle de Gauss</translation>
    </message>
    <message>
        <source>The Gauss-Legendre rule the area and the stiffness matrix are integrated with, and View &gt; Gauss Points draws</source>
        <translation>La règle de Gauss-Legendre avec laquelle l&apos;aire et la matrice de rigidité sont intégrées, et que dessine Affichage &gt; Points de Gauss</translation>
    </message>
    <message>
        <source>Young&apos;s modulus E</source>
        <translation>Module d&apos;Young E</translation>
    </message>
    <message>
        <source>Young&apos;s modulus, in any unit: K scales with it</source>
        <translation>Module d&apos;Young, dans n&apos;importe quelle unité : K est proportionnelle</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio ν</source>
        <translation>Coefficient de Poisson ν</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio, below 0.5 for plane stress</source>
        <translation>Coefficient de Poisson, sous 0.5 en contraintes planes</translation>
    </message>
    <message>
        <source>The element&apos;s thickness: K scales with it</source>
        <translation>L&apos;épaisseur de l&apos;élément : K est proportionnelle</translation>
    </message>
    <message>
        <source>%1 caption</source>
        <translation>Légende : %1</translation>
    </message>
    <message>
        <source>Gauss points</source>
        <translation>Points de Gauss</translation>
    </message>
    <message>
        <source>Each point of the rule: its natural point, weight, det J (px²) and where it lies (x, y: centred pixels, y up)</source>
        <translation>Chaque point de la règle : son point naturel, son poids, det J (px²) et où il se trouve (x, y : pixels centrés, y vers le haut)</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Aires</translation>
    </message>
    <message>
        <source>The element&apos;s area by the rule, the sum of weight times det J, and exactly from its boundary</source>
        <translation>L&apos;aire de l&apos;élément par la règle, la somme du poids fois det J, et exactement depuis son bord</translation>
    </message>
    <message>
        <source>Stiffness matrix K</source>
        <translation>Matrice de rigidité K</translation>
    </message>
    <message>
        <source>Plane stress, by the chosen rule: rows and columns u1, v1, u2, v2, ... by node number</source>
        <translation>Contraintes planes, par la règle choisie : lignes et colonnes u1, v1, u2, v2, ... par numéro de nœud</translation>
    </message>
    <message>
        <source>Eigenvalues</source>
        <translation>Valeurs propres</translation>
    </message>
    <message>
        <source>K&apos;s eigenvalues, ascending; those below 1e-10 of the largest are zero-energy modes</source>
        <translation>Les valeurs propres de K, croissantes ; celles sous 1e-10 de la plus grande sont des modes à énergie nulle</translation>
    </message>
    <message>
        <source>Zero-energy modes</source>
        <translation>Modes à énergie nulle</translation>
    </message>
    <message>
        <source>How many ways the element deforms without strain energy: three are rigid-body motions</source>
        <translation>De combien de façons l&apos;élément se déforme sans énergie de déformation : trois sont des mouvements de corps rigide</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Afficher le mode</translation>
    </message>
    <message>
        <source>Draws the element displaced by that eigenvector over the element view, exaggerated; 0 draws none</source>
        <translation>Dessine l&apos;élément déplacé selon ce vecteur propre sur la vue de l&apos;élément, amplifié ; 0 n&apos;en dessine aucun</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Copy the integration</source>
        <translation>Copier l&apos;intégration</translation>
    </message>
    <message>
        <source>The points, both areas, K row by row, its eigenvalues and the count of zero-energy modes, as plain text</source>
        <translation>Les points, les deux aires, K ligne par ligne, ses valeurs propres et le nombre de modes à énergie nulle, en texte brut</translation>
    </message>
    <message>
        <source>Copy the integration as LaTeX</source>
        <translation>Copier l&apos;intégration en LaTeX</translation>
    </message>
    <message>
        <source>The points, both areas, K and its eigenvalues in LaTeX, to the digits set on the Point page</source>
        <translation>Les points, les deux aires, K et ses valeurs propres en LaTeX, aux chiffres réglés sur la page Point</translation>
    </message>
    <message>
        <source>Show &amp;mode</source>
        <translation>Afficher le &amp;mode</translation>
    </message>
    <message>
        <source>Show mode caption</source>
        <translation>Légende de Afficher le mode</translation>
    </message>
    <message>
        <source>No complete element yet</source>
        <translation>Pas encore d&apos;élément complet</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Fait : %1</translation>
    </message>
    <message>
        <source>To do: %1</source>
        <translation>À faire : %1</translation>
    </message>
</context>
</TS>
