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
                        without a display: PNG, SVG or PDF by OUT's extension; exits 1 if it cannot
  --scale N             with --export: 1, 2, 4 or 8 times the view's device pixels (1 at start)
  --view element|reference
                        with --export: which view (element at start)
  --no-scales           with --export: without the colour scales and legends of the aids that are on,
                        which stand beside the view otherwise
  --report OUT.json     solve the element file's study of its mesh, without a display, and write every
                        node's displacement, the stress at every Gauss point and the load case's figures;
                        exits 1, saying why, if it cannot
  -h, --help            this text
  --version             the version and licence
</source>
        <translation>Montre comment les fonctions de forme d'un élément quadrilatère isoparamétrique (quatre, huit ou neuf nœuds)
transforment le carré de référence, sur un damier ou une image.

  FILE                  une image (PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF, EMF) ou un fichier d'élément
  --export OUT          écrire une vue du fichier d'élément telle que le programme la montre après l'avoir ouvert,
                        sans écran : PNG, SVG ou PDF selon l'extension de OUT ; sort avec 1 s'il ne le peut pas
  --scale N             avec --export : 1, 2, 4 ou 8 fois les pixels de la vue (1 au départ)
  --view element|reference
                        avec --export : quelle vue (element au départ)
  --no-scales           avec --export : sans les échelles de couleurs et les légendes des aides actives,
                        qui se trouvent sinon à côté de la vue
  --report OUT.json     résoudre l'étude du maillage du fichier d'élément, sans écran, et écrire le déplacement
                        de chaque nœud, la contrainte à chaque point de Gauss et les valeurs du cas de charge ;
                        sort avec 1, en disant pourquoi, s'il ne le peut pas
  -h, --help            ce texte
  --version             la version et la licence
</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Transform the four-node element</source>
        <translation>Transformer l'élément à quatre nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Porte le carré de référence sur l'élément à quatre nœuds</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>Place une image BMP, ICO, WMF, EMF ou TIFF dans la vue de référence, à sa propre taille</translation>
    </message>
    <message>
        <source>Transform the eight-node element</source>
        <translation>Transformer l'élément à huit nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element and outlines it in red</source>
        <translation>Porte le carré de référence sur l'élément à huit nœuds et le borde de rouge</translation>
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
        <translation>Ombre det J sur l'élément : pâle où il est petit, vert où il est le plus grand, hachuré où il est nul ou négatif</translation>
    </message>
    <message>
        <source>ξ, η lines</source>
        <translation>Lignes ξ, η</translation>
    </message>
    <message>
        <source>Draws the images of the lines ξ = -1, -0.8, ..., 1 and η = -1, -0.8, ..., 1 on the element</source>
        <translation>Dessine les images des lignes ξ = -1, -0.8, ..., 1 et η = -1, -0.8, ..., 1 sur l'élément</translation>
    </message>
    <message>
        <source>Node numbers</source>
        <translation>N° des nœuds</translation>
    </message>
    <message>
        <source>Numbers the nodes on the element, and on the reference square where each click goes</source>
        <translation>Numérote les nœuds sur l'élément, et sur le carré de référence là où va chaque clic</translation>
    </message>
    <message>
        <source>Live transform</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>Pendant qu'un nœud est déplacé, l'image le suit</translation>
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
        <translation>Vue de l'élément</translation>
    </message>
    <message>
        <source>The element: click its nodes here, and drag them once all are placed</source>
        <translation>L'élément : cliquez ici ses nœuds, et déplacez-les une fois tous placés</translation>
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
        <translation>Ce que représentent les couleurs de l'ombrage du jacobien, en px²</translation>
    </message>
    <message>
        <source>Mesh quality colour scale</source>
        <translation>Échelle de couleurs de la qualité du maillage</translation>
    </message>
    <message>
        <source>What the colours of Mesh Quality stand for: the chosen measure, from the worst element's to the best's</source>
        <translation>Ce que représentent les couleurs de la qualité du maillage : la mesure choisie, de la valeur du pire élément à celle du meilleur</translation>
    </message>
    <message>
        <source>Stress colour scale</source>
        <translation>Échelle de couleurs de la contrainte</translation>
    </message>
    <message>
        <source>What the colours of the solution's stress field stand for, in the model's units of stress</source>
        <translation>Ce que représentent les couleurs du champ de contrainte de la solution, dans les unités de contrainte du modèle</translation>
    </message>
    <message>
        <source>Shape function colour scale, element view</source>
        <translation>Échelle de couleurs de la fonction de forme, vue de l'élément</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the element view stand for</source>
        <translation>Ce que représentent les couleurs de la fonction de forme sur la vue de l'élément</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d'état</translation>
    </message>
    <message>
        <source>What the pointer is over, what the next click places, and whether the element is valid</source>
        <translation>Ce que survole le pointeur, ce que place le prochain clic, et si l'élément est valide</translation>
    </message>
    <message>
        <source>Legends</source>
        <translation>Légendes</translation>
    </message>
    <message>
        <source>What Jacobian at Pointer, Gauss Points and a mode shown draw over the views, while they are on</source>
        <translation>Ce que J sous le pointeur, les points de Gauss et un mode affiché dessinent sur les vues, tant qu'ils sont actifs</translation>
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
        <translation>Ouvre un fichier d'élément : l'élément, le motif de référence et les aides tels qu'enregistrés</translation>
    </message>
    <message>
        <source>&amp;Save Element</source>
        <translation>Enregi&amp;strer l'élément</translation>
    </message>
    <message>
        <source>Saves the element, the reference pattern and the aids to the element file (asks for a name the first time)</source>
        <translation>Enregistre l'élément, le motif de référence et les aides dans le fichier d'élément (demande un nom la première fois)</translation>
    </message>
    <message>
        <source>Save Element &amp;As…</source>
        <translation>Enregistrer l'élément so&amp;us…</translation>
    </message>
    <message>
        <source>Saves the element to an element file of a new name</source>
        <translation>Enregistre l'élément dans un fichier d'élément d'un nouveau nom</translation>
    </message>
    <message>
        <source>Open &amp;Lesson…</source>
        <translation>Ouvrir une &amp;leçon…</translation>
    </message>
    <message>
        <source>Opens a lesson file, a teacher's own or one installed, in the lessons' window</source>
        <translation>Ouvre un fichier de leçon, celui d'un enseignant ou un installé, dans la fenêtre des leçons</translation>
    </message>
    <message>
        <source>E&amp;xport Element View…</source>
        <translation>E&amp;xporter la vue de l'élément…</translation>
    </message>
    <message>
        <source>Writes the element view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Écrit la vue de l'élément telle que l'écran la montre, aides comprises : pixels PNG, ou SVG ou PDF avec les aides en vecteurs</translation>
    </message>
    <message>
        <source>Export &amp;Reference View…</source>
        <translation>Exporter la vue de &amp;référence…</translation>
    </message>
    <message>
        <source>Writes the reference view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Écrit la vue de référence telle que l'écran la montre, aides comprises : pixels PNG, ou SVG ou PDF avec les aides en vecteurs</translation>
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
        <translation>Refait l'étape qu'Annuler a reprise</translation>
    </message>
    <message>
        <source>&amp;Copy Element View</source>
        <translation>&amp;Copier la vue de l'élément</translation>
    </message>
    <message>
        <source>Copies the element view's picture to the clipboard</source>
        <translation>Copie l'image de la vue de l'élément dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy &amp;Reference View</source>
        <translation>Copier la vue de ré&amp;férence</translation>
    </message>
    <message>
        <source>Copies the reference view's picture to the clipboard</source>
        <translation>Copie l'image de la vue de référence dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy Element View as &amp;Shown</source>
        <translation>Copier la vue de l'élément telle que &amp;montrée</translation>
    </message>
    <message>
        <source>Copies the element view as the screen shows it, aids included, as an export to PNG writes it</source>
        <translation>Copie la vue de l'élément telle que l'écran la montre, aides comprises, comme l'écrit un export en PNG</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Puts the clipboard's picture into the reference view, fitted to the reference square</source>
        <translation>Place l'image du presse-papiers dans la vue de référence, ajustée au carré de référence</translation>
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
        <translation>Transformer l'élément à quatre nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Porte le carré de référence sur l'élément à quatre nœuds</translation>
    </message>
    <message>
        <source>Transform Eight-Node Element</source>
        <translation>Transformer l'élément à huit nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element</source>
        <translation>Porte le carré de référence sur l'élément à huit nœuds</translation>
    </message>
    <message>
        <source>Transform Nine-Node Element</source>
        <translation>Transformer l'élément à neuf nœuds</translation>
    </message>
    <message>
        <source>Carries the reference square onto the nine-node element</source>
        <translation>Porte le carré de référence sur l'élément à neuf nœuds</translation>
    </message>
    <message>
        <source>Node &amp;Coordinates…</source>
        <translation>C&amp;oordonnées des nœuds…</translation>
    </message>
    <message>
        <source>A table of the element's nodes in centred coordinates, to type them exactly</source>
        <translation>Un tableau des nœuds de l'élément en coordonnées centrées, pour les saisir exactement</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformer</translation>
    </message>
    <message>
        <source>Carries the reference square onto the element the element view shows, or its mesh's layout onto the mesh</source>
        <translation>Porte le carré de référence sur l'élément de la vue de l'élément, ou la disposition d'un maillage sur le maillage</translation>
    </message>
    <message>
        <source>New &amp;Mesh…</source>
        <translation>Nouveau &amp;maillage…</translation>
    </message>
    <message>
        <source>Clears the element view and shows a mesh of columns × rows elements of one kind over the reference square's cells</source>
        <translation>Vide la vue de l'élément et montre un maillage de colonnes × lignes éléments d'un type sur les cellules du carré de référence</translation>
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
        <source>Nodes at the selected node's place, or the pointer's node's, become one node again</source>
        <translation>Les nœuds à la place du nœud choisi, ou du nœud sous le pointeur, redeviennent un seul nœud</translation>
    </message>
    <message>
        <source>S&amp;olve Study</source>
        <translation>&amp;Résoudre l'étude</translation>
    </message>
    <message>
        <source>Solves plane elasticity on the mesh by its study and carries the picture onto the deformed mesh, exaggerated; the status line gives the figures</source>
        <translation>Résout l'élasticité plane sur le maillage selon son étude et porte l'image sur le maillage déformé, amplifié ; la ligne d'état donne les valeurs</translation>
    </message>
    <message>
        <source>Stud&amp;y…</source>
        <translation>Ét&amp;ude…</translation>
    </message>
    <message>
        <source>The mesh's study: the material, each kind's formulation, the load case, how the solution is drawn, and every formulation's figure in a table to copy</source>
        <translation>L'étude du maillage : le matériau, la formulation de chaque type, le cas de charge, le dessin de la solution, et la valeur de chaque formulation dans un tableau à copier</translation>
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
        <translation>Ombre det J sur l'élément</translation>
    </message>
    <message>
        <source>ξ, η &amp;Lines</source>
        <translation>&amp;Lignes ξ, η</translation>
    </message>
    <message>
        <source>Draws the images of the natural coordinate lines on the element</source>
        <translation>Dessine les images des lignes de coordonnées naturelles sur l'élément</translation>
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
        <translation>Pendant qu'un nœud est déplacé, l'image le suit</translation>
    </message>
    <message>
        <source>J&amp;acobian at Pointer</source>
        <translation>J sous le &amp;pointeur</translation>
    </message>
    <message>
        <source>Draws J at the point under the pointer: its rows as arrows, and the ellipse a small circle of (ξ, η) maps to</source>
        <translation>Dessine J au point sous le pointeur : ses lignes en flèches, et l'ellipse image d'un petit cercle autour de (ξ, η)</translation>
    </message>
    <message>
        <source>&amp;Gauss Points</source>
        <translation>Points de &amp;Gauss</translation>
    </message>
    <message>
        <source>Draws the Gauss rule's points: dots on the reference square, and on the element disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Dessine les points de la règle de Gauss : des points sur le carré de référence, et sur l'élément des disques d'aire poids × |det J|, rouges où det J &lt; 0</translation>
    </message>
    <message>
        <source>&amp;Continuous Picture</source>
        <translation>Image &amp;continue</translation>
    </message>
    <message>
        <source>Covers the element with the reference picture as the map carries it, each pixel from its preimage, without the dots' holes</source>
        <translation>Couvre l'élément de l'image de référence telle que l'application la porte, chaque pixel depuis son antécédent, sans les trous des points</translation>
    </message>
    <message>
        <source>&amp;Element Numbers</source>
        <translation>Numéros des &amp;éléments</translation>
    </message>
    <message>
        <source>Numbers each element of a mesh at its middle, beside the nodes' numbers</source>
        <translation>Numérote chaque élément d'un maillage en son milieu, à côté des numéros des nœuds</translation>
    </message>
    <message>
        <source>Mesh &amp;Quality</source>
        <translation>&amp;Qualité du maillage</translation>
    </message>
    <message>
        <source>Fills each element of a mesh in the colour of the chosen quality measure, in place of the Jacobian shading, and outlines the worst</source>
        <translation>Remplit chaque élément d'un maillage de la couleur de la mesure de qualité choisie, à la place de l'ombrage du jacobien, et borde le pire</translation>
    </message>
    <message>
        <source>&amp;Inspector</source>
        <translation>&amp;Inspecteur</translation>
    </message>
    <message>
        <source>N, their derivatives, J, det J, J's inverse and B at the point under the pointer or pinned</source>
        <translation>N, leurs dérivées, J, det J, l'inverse de J et B au point sous le pointeur ou épinglé</translation>
    </message>
    <message>
        <source>&amp;Pin Point Under Pointer</source>
        <translation>&amp;Fixer le point sous le pointeur</translation>
    </message>
    <message>
        <source>Pins the point under the pointer for the inspector, or unpins it (Escape unpins it too)</source>
        <translation>Fixe le point sous le pointeur pour l'inspecteur, ou le libère (Échap le libère aussi)</translation>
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
        <translation>Des leçons de quelques étapes courtes : préparez-en une, faites sa tâche, et le programme dit quand elle est faite et ce qu'elle montre</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>The program's version and licence</source>
        <translation>La version et la licence du programme</translation>
    </message>
    <message>
        <source>&amp;Ready-made</source>
        <translation>&amp;Prêts à l'emploi</translation>
    </message>
    <message>
        <source>Elements a lecture shows, placed exactly rather than clicked</source>
        <translation>Des éléments qu'un cours montre, placés exactement plutôt que cliqués</translation>
    </message>
    <message>
        <source>&amp;Four-node</source>
        <translation>&amp;Quatre nœuds</translation>
    </message>
    <message>
        <source>Ready-made four-node elements</source>
        <translation>Éléments à quatre nœuds prêts à l'emploi</translation>
    </message>
    <message>
        <source>&amp;Eight-node</source>
        <translation>&amp;Huit nœuds</translation>
    </message>
    <message>
        <source>Ready-made eight-node elements</source>
        <translation>Éléments à huit nœuds prêts à l'emploi</translation>
    </message>
    <message>
        <source>&amp;Nine-node</source>
        <translation>&amp;Neuf nœuds</translation>
    </message>
    <message>
        <source>Ready-made nine-node elements</source>
        <translation>Éléments à neuf nœuds prêts à l'emploi</translation>
    </message>
    <message>
        <source>Places the element exactly: %1</source>
        <translation>Place l'élément exactement : %1</translation>
    </message>
    <message>
        <source>&amp;Meshes</source>
        <translation>&amp;Maillages</translation>
    </message>
    <message>
        <source>Meshes lectures and benchmarks use, scaled into the element view</source>
        <translation>Des maillages qu'utilisent les cours et les cas tests, mis à l'échelle de la vue de l'élément</translation>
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
        <source>Plots one node's shape function over both views, with contour lines at every 0.25</source>
        <translation>Trace la fonction de forme d'un nœud sur les deux vues, avec des lignes de niveau tous les 0.25</translation>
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
        <translation>La fonction de forme globale de n'importe quel nœud du maillage, par son numéro</translation>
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
        <source>Which of Verdict's measures Mesh Quality colours the elements by</source>
        <translation>Selon laquelle des mesures de Verdict la qualité du maillage colore les éléments</translation>
    </message>
    <message>
        <source>Colours each element by its %1, as VTK's vtkMeshQuality computes it</source>
        <translation>Colore chaque élément selon sa mesure %1, telle que la calcule vtkMeshQuality de VTK</translation>
    </message>
    <message>
        <source>About Isoparametric</source>
        <translation>À propos d'Isoparametric</translation>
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
        <source>Each node's centred coordinates in device pixels, y up; type whole numbers inside the view</source>
        <translation>Les coordonnées centrées de chaque nœud en pixels de l'appareil, y vers le haut ; saisissez des entiers à l'intérieur de la vue</translation>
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
        <translation>nœud %1 : %2 n'est pas un nombre entier</translation>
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
        <translation>Type d'élément</translation>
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
        <translation>Combien d'éléments en travers du carré de référence, de 1 à 8</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>How many elements up the reference square, 1 to 8</source>
        <translation>Combien d'éléments en hauteur du carré de référence, de 1 à 8</translation>
    </message>
    <message>
        <source>Clears the element view and shows the mesh</source>
        <translation>Vide la vue de l'élément et montre le maillage</translation>
    </message>
    <message>
        <source>Leaves the element view as it is</source>
        <translation>Laisse la vue de l'élément telle qu'elle est</translation>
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
        <source>QM6 (incompatible modes, Taylor's correction)</source>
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
        <source>Cook's shear load</source>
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
        <source>Young's modulus</source>
        <translation>Module d'Young</translation>
    </message>
    <message>
        <source>E, in the model's units of force over length squared</source>
        <translation>E, dans les unités du modèle : une force par longueur au carré</translation>
    </message>
    <message>
        <source>Poisson's ratio</source>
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
        <source>t, in the model's units of length</source>
        <translation>t, dans l'unité de longueur du modèle</translation>
    </message>
    <message>
        <source>Four-node formulation</source>
        <translation>Formulation à quatre nœuds</translation>
    </message>
    <message>
        <source>How the four-node elements' stiffness is formed</source>
        <translation>Comment la rigidité des éléments à quatre nœuds est formée</translation>
    </message>
    <message>
        <source>Eight-node rule</source>
        <translation>Règle à huit nœuds</translation>
    </message>
    <message>
        <source>The Gauss rule of the eight-node elements' stiffness</source>
        <translation>La règle de Gauss de la rigidité des éléments à huit nœuds</translation>
    </message>
    <message>
        <source>Nine-node rule</source>
        <translation>Règle à neuf nœuds</translation>
    </message>
    <message>
        <source>The Gauss rule of the nine-node elements' stiffness</source>
        <translation>La règle de Gauss de la rigidité des éléments à neuf nœuds</translation>
    </message>
    <message>
        <source>Load case</source>
        <translation>Cas de charge</translation>
    </message>
    <message>
        <source>The patch test's displacements on the boundary, or the "clamped" set held and the "loaded" set's edges loaded</source>
        <translation>Les déplacements du patch test sur le bord, ou l'ensemble "clamped" tenu et les arêtes de l'ensemble "loaded" chargées</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Résultante</translation>
    </message>
    <message>
        <source>The load's total force, or for the end moment its moment</source>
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
        <source>How many times as large the displacements are drawn; automatic draws the largest a tenth of the mesh's size</source>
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
        <translation>Colore le maillage déformé selon la contrainte, à la place de l'ombrage du jacobien et de la qualité du maillage</translation>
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
        <source>Each Gauss point's stress over the part of its element nearest it, the elements' stresses averaged at each node, or recovered at each node from the Gauss points round it</source>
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
        <translation>Résout l'étude et montre le maillage déformé ; elle est résolue à nouveau à chaque changement</translation>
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
        <source>Solves the load case once for each formulation of the mesh's kinds and tables the figures</source>
        <translation>Résout le cas de charge une fois pour chaque formulation des types d'éléments du maillage et en dresse le tableau</translation>
    </message>
    <message>
        <source>Figures of every formulation</source>
        <translation>Valeurs de chaque formulation</translation>
    </message>
    <message>
        <source>The load case's figure for each formulation of the mesh's kinds</source>
        <translation>La valeur du cas de charge pour chaque formulation des types d'éléments du maillage</translation>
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
        <translation>Notes de l'étude</translation>
    </message>
    <message>
        <source>What the study's window cannot show, and why</source>
        <translation>Ce que la fenêtre de l'étude ne peut pas montrer, et pourquoi</translation>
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
        <source>&amp;Poisson's ratio ν:</source>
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
        <translation>Pas de maillage à étudier : créez-en un avec Élément &gt; Nouveau maillage ou Élément &gt; Prêts à l'emploi &gt; Maillages</translation>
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
        <translation>Quelle étape de la leçon c'est</translation>
    </message>
    <message>
        <source>Step text</source>
        <translation>Texte de l'étape</translation>
    </message>
    <message>
        <source>What the step explains</source>
        <translation>Ce que l'étape explique</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>What to do in the program</source>
        <translation>Ce qu'il faut faire dans le programme</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Avancement de la leçon</translation>
    </message>
    <message>
        <source>Whether the task is done, checked at every change, and what it shows</source>
        <translation>Si la tâche est faite, vérifié à chaque changement, et ce qu'elle montre</translation>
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
        <source>Puts the program in the step's starting state, as one step Undo takes back</source>
        <translation>Met le programme dans l'état de départ de l'étape, en une étape qu'Annuler reprend</translation>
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
        <translation>L'étape avant celle-ci</translation>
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
        <translation>L'étape après celle-ci</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>The element has changes that are not saved.</source>
        <translation>L'élément a des modifications qui ne sont pas enregistrées.</translation>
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
        <source>How many times the view's device pixels a PNG has, and the pictures inside an SVG or a PDF</source>
        <translation>Combien de fois les pixels de la vue a un PNG, et les images dans un SVG ou un PDF</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>É&amp;chelle :</translation>
    </message>
    <message>
        <source>Scale caption</source>
        <translation>Légende de l'échelle</translation>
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
        <translation>Fichiers d'élément (*.%1)</translation>
    </message>
    <message>
        <source>Open Element</source>
        <translation>Ouvrir un élément</translation>
    </message>
    <message>
        <source>Save Element</source>
        <translation>Enregistrer l'élément</translation>
    </message>
    <message>
        <source>Export Element View</source>
        <translation>Exporter la vue de l'élément</translation>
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
        <translation>Manuel d'Isoparametric</translation>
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
        <translation>Ouverture d'une image</translation>
    </message>
    <message>
        <source>The picture is still being read</source>
        <translation>L'image est encore en cours de lecture</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Annuler l'ouverture de l'image</translation>
    </message>
    <message>
        <source>Stops reading the picture; the views stay as they are</source>
        <translation>Arrête de lire l'image ; les vues restent telles qu'elles sont</translation>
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
        <translation>Là où l'élément se replie, un point a plusieurs antécédents : celui que montrent les tableaux</translation>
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
        <source>Each node's shape function and its derivatives at the point, and their sums</source>
        <translation>La fonction de forme de chaque nœud et ses dérivées au point, et leurs sommes</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>Jacobienne</translation>
    </message>
    <message>
        <source>J = [dx/dxi dy/dxi; dx/deta dy/deta], rows by xi and eta as textbooks write it, its inverse and determinant</source>
        <translation>J = [dx/dxi dy/dxi; dx/deta dy/deta], lignes par xi et eta comme l'écrivent les manuels, son inverse et son déterminant</translation>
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
        <source>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: rows by ξ and η, as textbooks write it. det J in device pixels², and as a ratio to the identity map's (stretched by).</source>
        <translation>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η] : lignes par ξ et η, comme l'écrivent les manuels. det J en pixels² de l'appareil, et en rapport à celui de l'application identité (étiré de).</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convention</translation>
    </message>
    <message>
        <source>How J is laid out, and what det J's ratio means</source>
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
        <translation>Pointez l'une des vues, ou épinglez un point avec P</translation>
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
        <translation>Pages de l'inspecteur</translation>
    </message>
    <message>
        <source>The quantities at a point, or the element's quality</source>
        <translation>Les grandeurs en un point, ou la qualité de l'élément</translation>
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
        <source>The Verdict measures see only the four corners, nodes 1 to 4; all but distortion, which looks at det J at every node and Gauss point, miss a misplaced midside or centre node. Element &gt; Ready-made &gt; Eight-node &gt; “Midside node past the quarter point” passes every corner measure, yet the element folds near node 1: distortion, the Jacobian ratio at the nodes and det J's smallest show it. The Jacobian ratio is the largest |det J| over the smallest at the corners (and the middle for eight and nine nodes), or at the Gauss points of the element's full rule; it is negative where det J changes sign among them. det J's smallest and largest hold over the whole square. Area, jacobian and det J are in px², angles in degrees, the rest without a unit.</source>
        <translation>Les mesures de Verdict ne voient que les quatre coins, nœuds 1 à 4 ; toutes sauf distortion, qui regarde det J à chaque nœud et point de Gauss, manquent un nœud milieu ou central mal placé. Élément &gt; Prêts à l'emploi &gt; Huit nœuds &gt; « Midside node past the quarter point » passe chaque mesure de coin, et pourtant l'élément se replie près du nœud 1 : distortion, le rapport du jacobien aux nœuds et le plus petit det J le montrent. Le rapport du jacobien est le plus grand |det J| sur le plus petit aux coins (et au milieu pour huit et neuf nœuds), ou aux points de Gauss de la règle complète de l'élément ; il est négatif où det J change de signe parmi eux. Le plus petit et le plus grand det J valent sur tout le carré. Aire, jacobian et det J sont en px², les angles en degrés, le reste sans unité.</translation>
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
        <source>A line a measure: its name, value (17 significant digits), the acceptable range's two ends, ok or out</source>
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
        <source>On a mesh: each element's Verdict measures, a row an element, then the smallest and the largest of each</source>
        <translation>Sur un maillage : les mesures de Verdict de chaque élément, une ligne par élément, puis la plus petite et la plus grande de chacune</translation>
    </message>
    <message>
        <source>Gauss rule</source>
        <translation>Règle de Gauss</translation>
    </message>
    <message>
        <source>The Gauss-Legendre rule the area and the stiffness matrix are integrated with, and View &gt; Gauss Points draws</source>
        <translation>La règle de Gauss-Legendre avec laquelle l'aire et la matrice de rigidité sont intégrées, et que dessine Affichage &gt; Points de Gauss</translation>
    </message>
    <message>
        <source>Young's modulus E</source>
        <translation>Module d'Young E</translation>
    </message>
    <message>
        <source>Young's modulus, in any unit: K scales with it</source>
        <translation>Module d'Young, dans n'importe quelle unité : K est proportionnelle</translation>
    </message>
    <message>
        <source>Poisson's ratio ν</source>
        <translation>Coefficient de Poisson ν</translation>
    </message>
    <message>
        <source>Poisson's ratio, below 0.5 for plane stress</source>
        <translation>Coefficient de Poisson, sous 0.5 en contraintes planes</translation>
    </message>
    <message>
        <source>The element's thickness: K scales with it</source>
        <translation>L'épaisseur de l'élément : K est proportionnelle</translation>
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
        <source>The element's area by the rule, the sum of weight times det J, and exactly from its boundary</source>
        <translation>L'aire de l'élément par la règle, la somme du poids fois det J, et exactement depuis son bord</translation>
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
        <source>K's eigenvalues, ascending; those below 1e-10 of the largest are zero-energy modes</source>
        <translation>Les valeurs propres de K, croissantes ; celles sous 1e-10 de la plus grande sont des modes à énergie nulle</translation>
    </message>
    <message>
        <source>Zero-energy modes</source>
        <translation>Modes à énergie nulle</translation>
    </message>
    <message>
        <source>How many ways the element deforms without strain energy: three are rigid-body motions</source>
        <translation>De combien de façons l'élément se déforme sans énergie de déformation : trois sont des mouvements de corps rigide</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Afficher le mode</translation>
    </message>
    <message>
        <source>Draws the element displaced by that eigenvector over the element view, exaggerated; 0 draws none</source>
        <translation>Dessine l'élément déplacé selon ce vecteur propre sur la vue de l'élément, amplifié ; 0 n'en dessine aucun</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Copy the integration</source>
        <translation>Copier l'intégration</translation>
    </message>
    <message>
        <source>The points, both areas, K row by row, its eigenvalues and the count of zero-energy modes, as plain text</source>
        <translation>Les points, les deux aires, K ligne par ligne, ses valeurs propres et le nombre de modes à énergie nulle, en texte brut</translation>
    </message>
    <message>
        <source>Copy the integration as LaTeX</source>
        <translation>Copier l'intégration en LaTeX</translation>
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
        <translation>Pas encore d'élément complet</translation>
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