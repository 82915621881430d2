<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Muestra cómo las funciones de forma de un elemento cuadrilátero isoparamétrico (cuatro, ocho o nueve nodos)
transforman el cuadrado de referencia, sobre un tablero o una imagen.

  FILE                  una imagen (PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF, EMF) o un archivo de elemento
  --export OUT          escribir una vista del archivo de elemento tal como el programa la muestra al abrirlo,
                        sin pantalla: PNG, SVG o PDF según la extensión de OUT; sale con 1 si no puede
  --scale N             con --export: 1, 2, 4 u 8 veces los píxeles de la vista (1 al empezar)
  --view element|reference
                        con --export: qué vista (element al empezar)
  --no-scales           con --export: sin las escalas de colores ni las leyendas de las ayudas activas,
                        que si no están junto a la vista
  --report OUT.json     resolver el estudio de la malla del archivo de elemento, sin pantalla, y escribir el
                        desplazamiento de cada nodo, la tensión en cada punto de Gauss y las cifras del caso de carga;
                        sale con 1, diciendo por qué, si no puede
  -h, --help            este texto
  --version             la versión y la licencia
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Four-node element</source>
        <translation>Elemento de cuatro nodos</translation>
    </message>
    <message>
        <source>Eight-node element</source>
        <translation>Elemento de ocho nodos</translation>
    </message>
    <message>
        <source>Nine-node element</source>
        <translation>Elemento de nueve nodos</translation>
    </message>
    <message>
        <source>four-node element</source>
        <translation>elemento de cuatro nodos</translation>
    </message>
    <message>
        <source>eight-node element</source>
        <translation>elemento de ocho nodos</translation>
    </message>
    <message>
        <source>nine-node element</source>
        <translation>elemento de nueve nodos</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Transform the four-node element</source>
        <translation>Transformar el elemento de cuatro nodos</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Lleva el cuadrado de referencia al elemento de cuatro nodos</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>Pone una imagen BMP, ICO, WMF, EMF o TIFF en la vista de referencia, a su propio tamaño</translation>
    </message>
    <message>
        <source>Transform the eight-node element</source>
        <translation>Transformar el elemento de ocho nodos</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element and outlines it in red</source>
        <translation>Lleva el cuadrado de referencia al elemento de ocho nodos y lo bordea en rojo</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary, corner, midside, corner, ...</source>
        <translation>Empieza un elemento de ocho nodos: pulse sus ocho nodos alrededor del borde, esquina, punto medio, esquina, ...</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>Empieza un elemento de cuatro nodos: pulse sus cuatro esquinas</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>Pinta el tablero rojo y azul en la vista de referencia</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>Jacobiano</translation>
    </message>
    <message>
        <source>Shades det J over the element: pale where it is small, green where it is largest, striped where it is 0 or less</source>
        <translation>Sombrea det J sobre el elemento: pálido donde es pequeño, verde donde es mayor, rayado donde es 0 o menos</translation>
    </message>
    <message>
        <source>ξ, η lines</source>
        <translation>Líneas ξ, η</translation>
    </message>
    <message>
        <source>Draws the images of the lines ξ = -1, -0.8, ..., 1 and η = -1, -0.8, ..., 1 on the element</source>
        <translation>Dibuja las imágenes de las líneas ξ = -1, -0.8, ..., 1 y η = -1, -0.8, ..., 1 sobre el elemento</translation>
    </message>
    <message>
        <source>Node numbers</source>
        <translation>Nº de nodos</translation>
    </message>
    <message>
        <source>Numbers the nodes on the element, and on the reference square where each click goes</source>
        <translation>Numera los nodos en el elemento, y en el cuadrado de referencia donde va cada pulsación</translation>
    </message>
    <message>
        <source>Live transform</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>Mientras se arrastra un nodo, la imagen lo sigue</translation>
    </message>
    <message>
        <source>Reference view</source>
        <translation>Vista de referencia</translation>
    </message>
    <message>
        <source>The reference square: its middle 200 device pixels are ξ, η from -1 to 1</source>
        <translation>El cuadrado de referencia: sus 200 píxeles centrales son ξ, η de -1 a 1</translation>
    </message>
    <message>
        <source>Element view</source>
        <translation>Vista del elemento</translation>
    </message>
    <message>
        <source>The element: click its nodes here, and drag them once all are placed</source>
        <translation>El elemento: pulse aquí sus nodos y arrástrelos cuando estén todos colocados</translation>
    </message>
    <message>
        <source>Shape function colour scale, reference view</source>
        <translation>Escala de colores de la función de forma, vista de referencia</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the reference view stand for</source>
        <translation>Lo que representan los colores de la función de forma en la vista de referencia</translation>
    </message>
    <message>
        <source>Jacobian colour scale</source>
        <translation>Escala de colores del jacobiano</translation>
    </message>
    <message>
        <source>What the colours of the Jacobian shading stand for, in px²</source>
        <translation>Lo que representan los colores del sombreado del jacobiano, en px²</translation>
    </message>
    <message>
        <source>Mesh quality colour scale</source>
        <translation>Escala de colores de la calidad de la malla</translation>
    </message>
    <message>
        <source>What the colours of Mesh Quality stand for: the chosen measure, from the worst element&apos;s to the best&apos;s</source>
        <translation>Lo que representan los colores de la calidad de la malla: la medida elegida, del valor del peor elemento al del mejor</translation>
    </message>
    <message>
        <source>Stress colour scale</source>
        <translation>Escala de colores de la tensión</translation>
    </message>
    <message>
        <source>What the colours of the solution&apos;s stress field stand for, in the model&apos;s units of stress</source>
        <translation>Lo que representan los colores del campo de tensiones de la solución, en las unidades de tensión del modelo</translation>
    </message>
    <message>
        <source>Shape function colour scale, element view</source>
        <translation>Escala de colores de la función de forma, vista del elemento</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the element view stand for</source>
        <translation>Lo que representan los colores de la función de forma en la vista del elemento</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>What the pointer is over, what the next click places, and whether the element is valid</source>
        <translation>Qué hay bajo el puntero, qué coloca la próxima pulsación y si el elemento es válido</translation>
    </message>
    <message>
        <source>Legends</source>
        <translation>Leyendas</translation>
    </message>
    <message>
        <source>What Jacobian at Pointer, Gauss Points and a mode shown draw over the views, while they are on</source>
        <translation>Lo que J bajo el puntero, los puntos de Gauss y un modo mostrado dibujan sobre las vistas, mientras están activos</translation>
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
        <translation>nodo %1</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>suma</translation>
    </message>
    <message>
        <source>J, row ξ</source>
        <translation>J, fila ξ</translation>
    </message>
    <message>
        <source>J, row η</source>
        <translation>J, fila η</translation>
    </message>
    <message>
        <source>det J (px², ratio)</source>
        <translation>det J (px², razón)</translation>
    </message>
    <message>
        <source>J⁻¹, row 1</source>
        <translation>J⁻¹, fila 1</translation>
    </message>
    <message>
        <source>J⁻¹, row 2</source>
        <translation>J⁻¹, fila 2</translation>
    </message>
    <message>
        <source>det J = 0: J has no inverse here</source>
        <translation>det J = 0: J no tiene inversa aquí</translation>
    </message>
    <message>
        <source>Preimage %1 of %2: (ξ, η) = (%3, %4)</source>
        <translation>Preimagen %1 de %2: (ξ, η) = (%3, %4)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>no definido</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>out</source>
        <translation>fuera</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>elemento %1</translation>
    </message>
    <message>
        <source>smallest</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>largest</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>peso</translation>
    </message>
    <message>
        <source>det J (px²)</source>
        <translation>det J (px²)</translation>
    </message>
    <message>
        <source>point %1</source>
        <translation>punto %1</translation>
    </message>
    <message>
        <source>det J is 0 at a Gauss point: B, and so K, does not exist there</source>
        <translation>det J es 0 en un punto de Gauss: B, y por tanto K, no existe allí</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions, %2 spurious)</source>
        <translation>Modos de energía nula: %1 (3 son movimientos de sólido rígido, %2 espurios)</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions)</source>
        <translation>Modos de energía nula: %1 (3 son movimientos de sólido rígido)</translation>
    </message>
    <message>
        <source>No complete element yet: the inspector follows the element the element view shows</source>
        <translation>Todavía no hay un elemento completo: el inspector sigue al elemento que muestra la vista del elemento</translation>
    </message>
    <message>
        <source>Pinned (P or Escape unpins)</source>
        <translation>Fijado (P o Escape lo suelta)</translation>
    </message>
    <message>
        <source>The pointer is on the reference view outside the square</source>
        <translation>El puntero está en la vista de referencia, fuera del cuadrado</translation>
    </message>
    <message>
        <source>Under the pointer: reference view, pixel (%1, %2)</source>
        <translation>Bajo el puntero: vista de referencia, píxel (%1, %2)</translation>
    </message>
    <message>
        <source>The pointer is on the element view outside the element</source>
        <translation>El puntero está en la vista del elemento, fuera del elemento</translation>
    </message>
    <message>
        <source>Under the pointer: element view, pixel (%1, %2)</source>
        <translation>Bajo el puntero: vista del elemento, píxel (%1, %2)</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>Señale cualquiera de las vistas, o fije un punto con P</translation>
    </message>
    <message>
        <source>Element %1 of %2. %3</source>
        <translation>Elemento %1 de %2. %3</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a four-node element the rule gives the exact area from %4 × %4 points on, since det J is linear in each of ξ and η.</source>
        <translation>Área con la regla %1 × %1: %2 px²; exacta, por el contorno: %3 px². En un elemento de cuatro nodos la regla da el área exacta desde %4 × %4 puntos, pues det J es lineal en ξ y en η.</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For an eight-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>Área con la regla %1 × %1: %2 px²; exacta, por el contorno: %3 px². En un elemento de ocho nodos la regla da el área exacta desde %4 × %4 puntos, pues det J es a lo sumo cúbico en ξ y en η.</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a nine-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>Área con la regla %1 × %1: %2 px²; exacta, por el contorno: %3 px². En un elemento de nueve nodos la regla da el área exacta desde %4 × %4 puntos, pues det J es a lo sumo cúbico en ξ y en η.</translation>
    </message>
</context>
<context>
    <name>Legends</name>
    <message>
        <source>Jacobian at Pointer: orange, a step of 0.2 in ξ: 0.2 (∂x/∂ξ, ∂y/∂ξ); green, in η: 0.2 (∂x/∂η, ∂y/∂η); the ellipse: the circle of radius 0.2 round (ξ, η)</source>
        <translation>J bajo el puntero: naranja, un paso de 0.2 en ξ: 0.2 (∂x/∂ξ, ∂y/∂ξ); verde, en η: 0.2 (∂x/∂η, ∂y/∂η); la elipse: el círculo de radio 0.2 en torno a (ξ, η)</translation>
    </message>
    <message>
        <source>Gauss points, %1 × %1: dots on the reference square; on the element, disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Puntos de Gauss, %1 × %1: puntos en el cuadrado de referencia; en el elemento, discos de área peso × |det J|, rojos donde det J &lt; 0</translation>
    </message>
    <message>
        <source>Mode %1 of K: the element displaced by its eigenvector, exaggerated, with its lines ξ = 0 and η = 0 dashed</source>
        <translation>Modo %1 de K: el elemento desplazado según su vector propio, exagerado, con sus líneas ξ = 0 y η = 0 a trazos</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open Picture…</source>
        <translation>&amp;Abrir imagen…</translation>
    </message>
    <message>
        <source>Puts a PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF or EMF picture into the reference view, fitted to the reference square</source>
        <translation>Pone una imagen PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF o EMF en la vista de referencia, ajustada al cuadrado de referencia</translation>
    </message>
    <message>
        <source>Open &amp;Element…</source>
        <translation>Abrir &amp;elemento…</translation>
    </message>
    <message>
        <source>Opens an element file: the element, the reference pattern and the aids as they were saved</source>
        <translation>Abre un archivo de elemento: el elemento, el patrón de referencia y las ayudas tal como se guardaron</translation>
    </message>
    <message>
        <source>&amp;Save Element</source>
        <translation>&amp;Guardar elemento</translation>
    </message>
    <message>
        <source>Saves the element, the reference pattern and the aids to the element file (asks for a name the first time)</source>
        <translation>Guarda el elemento, el patrón de referencia y las ayudas en el archivo de elemento (pide un nombre la primera vez)</translation>
    </message>
    <message>
        <source>Save Element &amp;As…</source>
        <translation>Guardar elemento &amp;como…</translation>
    </message>
    <message>
        <source>Saves the element to an element file of a new name</source>
        <translation>Guarda el elemento en un archivo de elemento de nombre nuevo</translation>
    </message>
    <message>
        <source>Open &amp;Lesson…</source>
        <translation>Abrir &amp;lección…</translation>
    </message>
    <message>
        <source>Opens a lesson file, a teacher&apos;s own or one installed, in the lessons&apos; window</source>
        <translation>Abre un archivo de lección, uno propio del profesor o uno instalado, en la ventana de lecciones</translation>
    </message>
    <message>
        <source>E&amp;xport Element View…</source>
        <translation>E&amp;xportar vista del elemento…</translation>
    </message>
    <message>
        <source>Writes the element view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Escribe la vista del elemento como la muestra la pantalla, con las ayudas: píxeles PNG, o SVG o PDF con las ayudas como vectores</translation>
    </message>
    <message>
        <source>Export &amp;Reference View…</source>
        <translation>Exportar vista de &amp;referencia…</translation>
    </message>
    <message>
        <source>Writes the reference view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Escribe la vista de referencia como la muestra la pantalla, con las ayudas: píxeles PNG, o SVG o PDF con las ayudas como vectores</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Takes back the last step: a command, a press, a whole drag, a nudge, typed coordinates, a ready-made element or a picture</source>
        <translation>Deshace el último paso: una orden, una pulsación, un arrastre entero, un desplazamiento, coordenadas tecleadas, un elemento prefabricado o una imagen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Does again the step that Undo took back</source>
        <translation>Vuelve a hacer el paso que Deshacer quitó</translation>
    </message>
    <message>
        <source>&amp;Copy Element View</source>
        <translation>&amp;Copiar vista del elemento</translation>
    </message>
    <message>
        <source>Copies the element view&apos;s picture to the clipboard</source>
        <translation>Copia la imagen de la vista del elemento al portapapeles</translation>
    </message>
    <message>
        <source>Copy &amp;Reference View</source>
        <translation>Copiar vista de re&amp;ferencia</translation>
    </message>
    <message>
        <source>Copies the reference view&apos;s picture to the clipboard</source>
        <translation>Copia la imagen de la vista de referencia al portapapeles</translation>
    </message>
    <message>
        <source>Copy Element View as &amp;Shown</source>
        <translation>Copiar vista del elemento como se &amp;muestra</translation>
    </message>
    <message>
        <source>Copies the element view as the screen shows it, aids included, as an export to PNG writes it</source>
        <translation>Copia la vista del elemento como la muestra la pantalla, con las ayudas, como la escribe una exportación a PNG</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Puts the clipboard&apos;s picture into the reference view, fitted to the reference square</source>
        <translation>Pone la imagen del portapapeles en la vista de referencia, ajustada al cuadrado de referencia</translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation>E&amp;lemento</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>Pinta el tablero rojo y azul en la vista de referencia</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>Pone una imagen BMP, ICO, WMF, EMF o TIFF en la vista de referencia, a su propio tamaño</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>Empieza un elemento de cuatro nodos: pulse sus cuatro esquinas</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary</source>
        <translation>Empieza un elemento de ocho nodos: pulse sus ocho nodos alrededor del borde</translation>
    </message>
    <message>
        <source>Starts a nine-node element: click its eight nodes round the boundary, then the centre node</source>
        <translation>Empieza un elemento de nueve nodos: pulse sus ocho nodos alrededor del borde y luego el nodo central</translation>
    </message>
    <message>
        <source>Transform Four-Node Element</source>
        <translation>Transformar el elemento de cuatro nodos</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Lleva el cuadrado de referencia al elemento de cuatro nodos</translation>
    </message>
    <message>
        <source>Transform Eight-Node Element</source>
        <translation>Transformar el elemento de ocho nodos</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element</source>
        <translation>Lleva el cuadrado de referencia al elemento de ocho nodos</translation>
    </message>
    <message>
        <source>Transform Nine-Node Element</source>
        <translation>Transformar el elemento de nueve nodos</translation>
    </message>
    <message>
        <source>Carries the reference square onto the nine-node element</source>
        <translation>Lleva el cuadrado de referencia al elemento de nueve nodos</translation>
    </message>
    <message>
        <source>Node &amp;Coordinates…</source>
        <translation>&amp;Coordenadas de los nodos…</translation>
    </message>
    <message>
        <source>A table of the element&apos;s nodes in centred coordinates, to type them exactly</source>
        <translation>Una tabla de los nodos del elemento en coordenadas centradas, para teclearlos con exactitud</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformar</translation>
    </message>
    <message>
        <source>Carries the reference square onto the element the element view shows, or its mesh&apos;s layout onto the mesh</source>
        <translation>Lleva el cuadrado de referencia al elemento de la vista del elemento, o la disposición de una malla a la malla</translation>
    </message>
    <message>
        <source>New &amp;Mesh…</source>
        <translation>Nueva &amp;malla…</translation>
    </message>
    <message>
        <source>Clears the element view and shows a mesh of columns × rows elements of one kind over the reference square&apos;s cells</source>
        <translation>Vacía la vista del elemento y muestra una malla de columnas × filas elementos de un tipo sobre las celdas del cuadrado de referencia</translation>
    </message>
    <message>
        <source>S&amp;plit Node</source>
        <translation>&amp;Dividir nodo</translation>
    </message>
    <message>
        <source>The selected node, or the one under the pointer, becomes one node per element that held it: drag one to open a crack</source>
        <translation>El nodo elegido, o el que está bajo el puntero, pasa a ser un nodo por cada elemento que lo tenía: arrastre uno para abrir una grieta</translation>
    </message>
    <message>
        <source>&amp;Join Nodes</source>
        <translation>&amp;Unir nodos</translation>
    </message>
    <message>
        <source>Nodes at the selected node&apos;s place, or the pointer&apos;s node&apos;s, become one node again</source>
        <translation>Los nodos en el lugar del nodo elegido, o del nodo bajo el puntero, vuelven a ser un solo nodo</translation>
    </message>
    <message>
        <source>S&amp;olve Study</source>
        <translation>&amp;Resolver estudio</translation>
    </message>
    <message>
        <source>Solves plane elasticity on the mesh by its study and carries the picture onto the deformed mesh, exaggerated; the status line gives the figures</source>
        <translation>Resuelve la elasticidad plana en la malla según su estudio y lleva la imagen a la malla deformada, exagerada; la línea de estado da las cifras</translation>
    </message>
    <message>
        <source>Stud&amp;y…</source>
        <translation>&amp;Estudio…</translation>
    </message>
    <message>
        <source>The mesh&apos;s study: the material, each kind&apos;s formulation, the load case, how the solution is drawn, and every formulation&apos;s figure in a table to copy</source>
        <translation>El estudio de la malla: el material, la formulación de cada tipo, el caso de carga, cómo se dibuja la solución y la cifra de cada formulación en una tabla para copiar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Jacobian</source>
        <translation>&amp;Jacobiano</translation>
    </message>
    <message>
        <source>Shades det J over the element</source>
        <translation>Sombrea det J sobre el elemento</translation>
    </message>
    <message>
        <source>ξ, η &amp;Lines</source>
        <translation>&amp;Líneas ξ, η</translation>
    </message>
    <message>
        <source>Draws the images of the natural coordinate lines on the element</source>
        <translation>Dibuja las imágenes de las líneas de coordenadas naturales sobre el elemento</translation>
    </message>
    <message>
        <source>Node &amp;Numbers</source>
        <translation>&amp;Números de nodo</translation>
    </message>
    <message>
        <source>Numbers the nodes on both views</source>
        <translation>Numera los nodos en ambas vistas</translation>
    </message>
    <message>
        <source>Live &amp;Transform</source>
        <translation>&amp;Transformación en vivo</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>Mientras se arrastra un nodo, la imagen lo sigue</translation>
    </message>
    <message>
        <source>J&amp;acobian at Pointer</source>
        <translation>J bajo el &amp;puntero</translation>
    </message>
    <message>
        <source>Draws J at the point under the pointer: its rows as arrows, and the ellipse a small circle of (ξ, η) maps to</source>
        <translation>Dibuja J en el punto bajo el puntero: sus filas como flechas, y la elipse imagen de un círculo pequeño alrededor de (ξ, η)</translation>
    </message>
    <message>
        <source>&amp;Gauss Points</source>
        <translation>Puntos de &amp;Gauss</translation>
    </message>
    <message>
        <source>Draws the Gauss rule&apos;s points: dots on the reference square, and on the element disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Dibuja los puntos de la regla de Gauss: puntos en el cuadrado de referencia, y en el elemento discos de área peso × |det J|, rojos donde det J &lt; 0</translation>
    </message>
    <message>
        <source>&amp;Continuous Picture</source>
        <translation>Imagen &amp;continua</translation>
    </message>
    <message>
        <source>Covers the element with the reference picture as the map carries it, each pixel from its preimage, without the dots&apos; holes</source>
        <translation>Cubre el elemento con la imagen de referencia tal como la lleva la aplicación, cada píxel desde su preimagen, sin los huecos de los puntos</translation>
    </message>
    <message>
        <source>&amp;Element Numbers</source>
        <translation>Números de &amp;elemento</translation>
    </message>
    <message>
        <source>Numbers each element of a mesh at its middle, beside the nodes&apos; numbers</source>
        <translation>Numera cada elemento de una malla en su centro, junto a los números de los nodos</translation>
    </message>
    <message>
        <source>Mesh &amp;Quality</source>
        <translation>Calidad de la &amp;malla</translation>
    </message>
    <message>
        <source>Fills each element of a mesh in the colour of the chosen quality measure, in place of the Jacobian shading, and outlines the worst</source>
        <translation>Rellena cada elemento de una malla con el color de la medida de calidad elegida, en lugar del sombreado del jacobiano, y bordea el peor</translation>
    </message>
    <message>
        <source>&amp;Inspector</source>
        <translation>&amp;Inspector</translation>
    </message>
    <message>
        <source>N, their derivatives, J, det J, J&apos;s inverse and B at the point under the pointer or pinned</source>
        <translation>N, sus derivadas, J, det J, la inversa de J y B en el punto bajo el puntero o fijado</translation>
    </message>
    <message>
        <source>&amp;Pin Point Under Pointer</source>
        <translation>&amp;Fijar el punto bajo el puntero</translation>
    </message>
    <message>
        <source>Pins the point under the pointer for the inspector, or unpins it (Escape unpins it too)</source>
        <translation>Fija el punto bajo el puntero para el inspector, o lo suelta (Escape también lo suelta)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Handbook</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>Cómo usar el programa, las fórmulas, los atajos y los formatos de archivo</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lecciones</translation>
    </message>
    <message>
        <source>Lessons of a few short steps each: set one up, do its task, and the program says when it is done and what it shows</source>
        <translation>Lecciones de unos pocos pasos cortos: prepare una, haga su tarea, y el programa dice cuándo está hecha y qué muestra</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>La versión y la licencia del programa</translation>
    </message>
    <message>
        <source>&amp;Ready-made</source>
        <translation>&amp;Prefabricados</translation>
    </message>
    <message>
        <source>Elements a lecture shows, placed exactly rather than clicked</source>
        <translation>Elementos que muestra una clase, colocados con exactitud en lugar de pulsados</translation>
    </message>
    <message>
        <source>&amp;Four-node</source>
        <translation>&amp;Cuatro nodos</translation>
    </message>
    <message>
        <source>Ready-made four-node elements</source>
        <translation>Elementos de cuatro nodos prefabricados</translation>
    </message>
    <message>
        <source>&amp;Eight-node</source>
        <translation>&amp;Ocho nodos</translation>
    </message>
    <message>
        <source>Ready-made eight-node elements</source>
        <translation>Elementos de ocho nodos prefabricados</translation>
    </message>
    <message>
        <source>&amp;Nine-node</source>
        <translation>&amp;Nueve nodos</translation>
    </message>
    <message>
        <source>Ready-made nine-node elements</source>
        <translation>Elementos de nueve nodos prefabricados</translation>
    </message>
    <message>
        <source>Places the element exactly: %1</source>
        <translation>Coloca el elemento con exactitud: %1</translation>
    </message>
    <message>
        <source>&amp;Meshes</source>
        <translation>&amp;Mallas</translation>
    </message>
    <message>
        <source>Meshes lectures and benchmarks use, scaled into the element view</source>
        <translation>Mallas que usan las clases y los casos de prueba, escaladas a la vista del elemento</translation>
    </message>
    <message>
        <source>Shows the mesh %1, its reference layout its own shape on the reference square</source>
        <translation>Muestra la malla %1, con su disposición de referencia en su propia forma sobre el cuadrado de referencia</translation>
    </message>
    <message>
        <source>Shape &amp;Function</source>
        <translation>Función de f&amp;orma</translation>
    </message>
    <message>
        <source>Plots one node&apos;s shape function over both views, with contour lines at every 0.25</source>
        <translation>Dibuja la función de forma de un nodo sobre ambas vistas, con curvas de nivel cada 0.25</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>Node &amp;%1</source>
        <translation>Nodo &amp;%1</translation>
    </message>
    <message>
        <source>No shape-function plot</source>
        <translation>Sin función de forma dibujada</translation>
    </message>
    <message>
        <source>N%1 as colours, orange below 0 and purple above, with contours at every 0.25 and node %1 ringed</source>
        <translation>N%1 como colores, naranja bajo 0 y morado por encima, con curvas de nivel cada 0.25 y el nodo %1 rodeado</translation>
    </message>
    <message>
        <source>&amp;Other Node…</source>
        <translation>&amp;Otro nodo…</translation>
    </message>
    <message>
        <source>The global shape function of any node of the mesh, by its number</source>
        <translation>La función de forma global de cualquier nodo de la malla, por su número</translation>
    </message>
    <message>
        <source>Shape Function</source>
        <translation>Función de forma</translation>
    </message>
    <message>
        <source>Node of the mesh:</source>
        <translation>Nodo de la malla:</translation>
    </message>
    <message>
        <source>Quality &amp;Measure</source>
        <translation>Medida de calida&amp;d</translation>
    </message>
    <message>
        <source>Which of Verdict&apos;s measures Mesh Quality colours the elements by</source>
        <translation>Según cuál de las medidas de Verdict colorea la calidad de la malla los elementos</translation>
    </message>
    <message>
        <source>Colours each element by its %1, as VTK&apos;s vtkMeshQuality computes it</source>
        <translation>Colorea cada elemento según su %1, como lo calcula vtkMeshQuality de VTK</translation>
    </message>
    <message>
        <source>About Isoparametric</source>
        <translation>Acerca de Isoparametric</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The element was saved transformed; the transform needs a bitmap in the reference view</source>
        <translation>El elemento se guardó transformado; la transformación necesita un mapa de bits en la vista de referencia</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is in a format Open Picture does not read (%1)</source>
        <translation>La imagen del portapapeles está en un formato que Abrir imagen no lee (%1)</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste</source>
        <translation>El portapapeles no contiene ninguna imagen que pegar</translation>
    </message>
    <message>
        <source>No element to transform yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Todavía no hay elemento que transformar: empiece uno con Draw 4 NodePoly, Draw 8 NodePoly o Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Copied the element view as shown</source>
        <translation>Vista del elemento copiada tal como se muestra</translation>
    </message>
    <message>
        <source>The reference view holds no bitmap to copy</source>
        <translation>La vista de referencia no contiene ningún mapa de bits que copiar</translation>
    </message>
    <message>
        <source>The element view holds no bitmap to copy</source>
        <translation>La vista del elemento no contiene ningún mapa de bits que copiar</translation>
    </message>
    <message>
        <source>Copied the reference view</source>
        <translation>Vista de referencia copiada</translation>
    </message>
    <message>
        <source>Copied the element view</source>
        <translation>Vista del elemento copiada</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportado</translation>
    </message>
    <message>
        <source>No element yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Todavía no hay elemento: empiece uno con Draw 4 NodePoly, Draw 8 NodePoly o Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 abierto</translation>
    </message>
    <message>
        <source>%1: set up</source>
        <translation>%1: preparado</translation>
    </message>
    <message>
        <source>No element to save yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Todavía no hay elemento que guardar: empiece uno con Draw 4 NodePoly, Draw 8 NodePoly o Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>No node to split: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>Ningún nodo que separar: elija uno con [ o ], o señálelo, en una malla (Elemento &gt; Nueva malla)</translation>
    </message>
    <message>
        <source>Node %1 belongs to one element only: there is nothing to split</source>
        <translation>El nodo %1 pertenece a un solo elemento: no hay nada que separar</translation>
    </message>
    <message>
        <source>Node %1 is split into %2 nodes, one for each element that held it: drag one to open a crack</source>
        <translation>El nodo %1 se separa en %2 nodos, uno por cada elemento que lo tenía: arrastre uno para abrir una grieta</translation>
    </message>
    <message>
        <source>No node to join: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>Ningún nodo que unir: elija uno con [ o ], o señálelo, en una malla (Elemento &gt; Nueva malla)</translation>
    </message>
    <message>
        <source>No other node lies at node %1&apos;s place: there is nothing to join</source>
        <translation>Ningún otro nodo está en el lugar del nodo %1: no hay nada que unir</translation>
    </message>
    <message>
        <source>%1 nodes at one place are one node again</source>
        <translation>%1 nodos en un mismo lugar vuelven a ser un nodo</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>%1: the patch test&apos;s largest stress error is %2</source>
        <translation>%1: el mayor error de tensión de la prueba de la parcela es %2</translation>
    </message>
    <message>
        <source>%1: at the middle of the loaded edge u = %2, v = %3</source>
        <translation>%1: en el centro del borde cargado u = %2, v = %3</translation>
    </message>
    <message>
        <source>%1 (%2 of the published value)</source>
        <translation>%1 (%2 del valor publicado)</translation>
    </message>
    <message>
        <source>%1; strain energy %2, the supports&apos; forces (%3, %4)</source>
        <translation>%1; energía de deformación %2, las fuerzas de los apoyos (%3, %4)</translation>
    </message>
    <message>
        <source>%1; drawn %2 times as large</source>
        <translation>%1; dibujado %2 veces mayor</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave 1 motion that takes no energy</source>
        <translation>El sistema no se puede resolver: los apoyos dejan 1 movimiento que no requiere energía</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave %1 motions that take no energy</source>
        <translation>El sistema no se puede resolver: los apoyos dejan %1 movimientos que no requieren energía</translation>
    </message>
    <message>
        <source>%1; the picture shows one of them</source>
        <translation>%1; la imagen muestra uno de ellos</translation>
    </message>
    <message>
        <source>The study cannot be posed: %1</source>
        <translation>El estudio no se puede plantear: %1</translation>
    </message>
    <message>
        <source>No mesh to solve: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>No hay malla que resolver: cree una con Elemento &gt; Nueva malla o Elemento &gt; Prefabricados &gt; Mallas</translation>
    </message>
    <message>
        <source>The mesh was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>La malla se guardó en una vista de %1 x %2: sus nodos se escalan a esta de %3 x %4</translation>
    </message>
    <message>
        <source>The element was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>El elemento se guardó en una vista de %1 x %2: sus nodos se escalan a esta de %3 x %4</translation>
    </message>
    <message>
        <source>%1 × %2 four-node elements</source>
        <translation>%1 × %2 elementos de cuatro nodos</translation>
    </message>
    <message>
        <source>%1 × %2 eight-node elements</source>
        <translation>%1 × %2 elementos de ocho nodos</translation>
    </message>
    <message>
        <source>%1 × %2 nine-node elements</source>
        <translation>%1 × %2 elementos de nueve nodos</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
    <message>
        <source>At scale %1 the view would be %2 × %3 pixels (%4 MB), more than the %5 MB an export may take</source>
        <translation>A escala %1 la vista tendría %2 × %3 píxeles (%4 MB), más que los %5 MB que puede ocupar una exportación</translation>
    </message>
    <message>
        <source>At scale %1 the ξ, η lines of its %2 elements would take %3 megapixels of drawing, more than the %4 an export may take</source>
        <translation>A escala %1 las líneas ξ, η de sus %2 elementos requerirían %3 megapíxeles de dibujo, más que los %4 que puede dibujar una exportación</translation>
    </message>
    <message>
        <source>There is not enough memory for this: nothing was changed</source>
        <translation>No hay memoria suficiente para esto: no se ha cambiado nada</translation>
    </message>
    <message>
        <source>%1. Note: %2</source>
        <translation>%1. Nota: %2</translation>
    </message>
</context>
<context>
    <name>ReadyMade</name>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Rectangle 2 : 1</source>
        <translation>Rectángulo 2 : 1</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>General quadrilateral</source>
        <translation>Cuadrilátero general</translation>
    </message>
    <message>
        <source>Concave: corner 3 pushed in</source>
        <translation>Cóncavo: esquina 3 hundida</translation>
    </message>
    <message>
        <source>Bow-tie: nodes 3 and 4 swapped</source>
        <translation>Pajarita: nodos 3 y 4 intercambiados</translation>
    </message>
    <message>
        <source>Mirrored: placed clockwise</source>
        <translation>Reflejado: colocado en sentido horario</translation>
    </message>
    <message>
        <source>Quarter ring</source>
        <translation>Cuarto de anillo</translation>
    </message>
    <message>
        <source>Bulging side</source>
        <translation>Lado abombado</translation>
    </message>
    <message>
        <source>Quarter-point (crack tip at node 1)</source>
        <translation>Cuarto de punto (punta de grieta en el nodo 1)</translation>
    </message>
    <message>
        <source>Midside node past the quarter point</source>
        <translation>Nodo intermedio más allá del cuarto</translation>
    </message>
    <message>
        <source>Centre node moved</source>
        <translation>Nodo central desplazado</translation>
    </message>
    <message>
        <source>Quarter annulus, eight-node</source>
        <translation>Cuarto de corona, ocho nodos</translation>
    </message>
    <message>
        <source>Four-node beside eight-node</source>
        <translation>Cuatro nodos junto a ocho nodos</translation>
    </message>
    <message>
        <source>Pian–Sumihara beam</source>
        <translation>Viga de Pian–Sumihara</translation>
    </message>
    <message>
        <source>2 × 2 four-node</source>
        <translation>2 × 2 de cuatro nodos</translation>
    </message>
    <message>
        <source>2 × 2 eight-node</source>
        <translation>2 × 2 de ocho nodos</translation>
    </message>
    <message>
        <source>2 × 2 nine-node</source>
        <translation>2 × 2 de nueve nodos</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, four-node</source>
        <translation>Parcela de MacNeal–Harder, cuatro nodos</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, eight-node</source>
        <translation>Parcela de MacNeal–Harder, ocho nodos</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 four-node</source>
        <translation>Membrana de Cook, 4 × 4 de cuatro nodos</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 nine-node</source>
        <translation>Membrana de Cook, 4 × 4 de nueve nodos</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, regular</source>
        <translation>Viga de MacNeal–Harder, regular</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, trapezoidal</source>
        <translation>Viga de MacNeal–Harder, trapezoidal</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, parallelogram</source>
        <translation>Viga de MacNeal–Harder, paralelogramo</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>0 or less</source>
        <translation>0 o menos</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>%1, marked at %2</source>
        <translation>%1, marcada en %2</translation>
    </message>
    <message>
        <source>%1; stripes: %2</source>
        <translation>%1; rayas: %2</translation>
    </message>
    <message>
        <source>%1; the pinned point: %2</source>
        <translation>%1; el punto fijado: %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Pixel (%1, %2), centred (%3, %4)</source>
        <translation>Píxel (%1, %2), centrado (%3, %4)</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>esquina</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>midside</source>
        <translation>punto medio de lado</translation>
    </message>
    <message>
        <source>%1: outside the element</source>
        <translation>%1: fuera del elemento</translation>
    </message>
    <message>
        <source>%1: the element collapses here, many (ξ, η) map to this point</source>
        <translation>%1: el elemento colapsa aquí, muchos (ξ, η) van a este punto</translation>
    </message>
    <message>
        <source>%1: outside the reference square</source>
        <translation>%1: fuera del cuadrado de referencia</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2</source>
        <translation>%1: (ξ, η) = %2</translation>
    </message>
    <message>
        <source>%1: node %2 of %3, %4 (ξ, η) = %5</source>
        <translation>%1: nodo %2 de %3, %4 (ξ, η) = %5</translation>
    </message>
    <message>
        <source>%1: press %2 of %3, node %4, %5 (ξ, η) = %6</source>
        <translation>%1: clic %2 de %3, nodo %4, %5 (ξ, η) = %6</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5, ratio %6)</source>
        <translation>%1 es válido: det J de %2 a %3 px² (estirado de %4 a %5, razón %6)</translation>
    </message>
    <message>
        <source>Node %1 at centred (%2, %3). %4</source>
        <translation>Nodo %1 en centrado (%2, %3). %4</translation>
    </message>
    <message>
        <source>%1. No live transform: the reference view holds a picture that is not a bitmap</source>
        <translation>%1. Sin transformación en vivo: la vista de referencia contiene una imagen que no es un mapa de bits</translation>
    </message>
    <message>
        <source>the edge from node %1 to node %2 has a midside node, %3, in one of its elements only</source>
        <translation>el borde del nodo %1 al nodo %2 tiene un nodo intermedio, %3, solo en uno de sus elementos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>nodes %1 lie at one place but are not one node</source>
        <translation>los nodos %1 están en un mismo lugar pero no son un solo nodo</translation>
    </message>
    <message>
        <source>Mesh of 1 element</source>
        <translation>Malla de 1 elemento</translation>
    </message>
    <message>
        <source>Mesh of %1 elements</source>
        <translation>Malla de %1 elementos</translation>
    </message>
    <message>
        <source>element %1 (%2)</source>
        <translation>el elemento %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5)</source>
        <translation>%1 es válida: det J de %2 a %3 px² (estirado de %4 a %5)</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (y %2 más)</translation>
    </message>
    <message>
        <source>%1: outside the mesh</source>
        <translation>%1: fuera de la malla</translation>
    </message>
    <message>
        <source>%1: element %2 of %3%4</source>
        <translation>%1: elemento %2 de %3%4</translation>
    </message>
    <message>
        <source>Start with a pattern on the left: Draw Grid, or File &gt; Open Picture (Ctrl+O)</source>
        <translation>Empiece con un patrón a la izquierda: Draw Grid, o Archivo &gt; Abrir imagen (Ctrl+O)</translation>
    </message>
    <message>
        <source>Now place an element on the right: Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly, then click its nodes</source>
        <translation>Ahora coloque un elemento a la derecha: Draw 4 NodePoly, Draw 8 NodePoly o Draw 9 NodePoly, y luego haga clic en sus nodos</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1: (ξ, η) = %2, det J = %3 px² (estirado %4)</translation>
    </message>
    <message>
        <source>%1; and (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1; y (ξ, η) = %2, det J = %3 px² (estirado %4)</translation>
    </message>
    <message>
        <source>%1 is valid</source>
        <translation>%1 es válido</translation>
    </message>
    <message>
        <source>%1 is mirrored: det J &lt; 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)</source>
        <translation>%1 está reflejado: det J &lt; 0 en todas partes (nodos colocados en sentido horario; el patrón sale reflejado)</translation>
    </message>
    <message>
        <source>%1 folds over itself: det J changes sign inside it</source>
        <translation>%1 se pliega sobre sí mismo: det J cambia de signo en su interior</translation>
    </message>
    <message>
        <source>%1 is degenerate: det J is 0 somewhere without changing sign</source>
        <translation>%1 es degenerado: det J es 0 en algún punto sin cambiar de signo</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>formulation</source>
        <translation>formulación</translation>
    </message>
    <message>
        <source>largest stress error</source>
        <translation>mayor error de tensión</translation>
    </message>
    <message>
        <source>v at the load point</source>
        <translation>v en el punto de carga</translation>
    </message>
    <message>
        <source>ratio to the published value</source>
        <translation>razón respecto al valor publicado</translation>
    </message>
    <message>
        <source>strain energy</source>
        <translation>energía de deformación</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>completa 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>reducida 1 × 1</translation>
    </message>
    <message>
        <source>cannot be solved: 1 free mode</source>
        <translation>no se puede resolver: 1 modo libre</translation>
    </message>
    <message>
        <source>det J is not positive inside an element</source>
        <translation>det J no es positivo dentro de un elemento</translation>
    </message>
    <message>
        <source>E is not a positive number</source>
        <translation>E no es un número positivo</translation>
    </message>
    <message>
        <source>the thickness is not a positive number</source>
        <translation>el espesor no es un número positivo</translation>
    </message>
    <message>
        <source>the length of a unit is not a positive number</source>
        <translation>la longitud de una unidad no es un número positivo</translation>
    </message>
    <message>
        <source>the mesh has no support: its set &quot;clamped&quot; is missing or empty</source>
        <translation>la malla no tiene apoyo: su conjunto &quot;clamped&quot; falta o está vacío</translation>
    </message>
    <message>
        <source>the load has nothing to act on: the set &quot;loaded&quot; holds no element&apos;s edge</source>
        <translation>la carga no tiene dónde actuar: el conjunto &quot;loaded&quot; no contiene ningún borde de elemento</translation>
    </message>
    <message>
        <source>the loaded edge has no height</source>
        <translation>el borde cargado no tiene altura</translation>
    </message>
    <message>
        <source>four-node, %1</source>
        <translation>cuatro nodos, %1</translation>
    </message>
    <message>
        <source>eight-node, %1</source>
        <translation>ocho nodos, %1</translation>
    </message>
    <message>
        <source>nine-node, %1</source>
        <translation>nueve nodos, %1</translation>
    </message>
    <message>
        <source>cannot be solved: %1 free modes</source>
        <translation>no se puede resolver: %1 modos libres</translation>
    </message>
    <message>
        <source>element %1, the file&apos;s mesh.elements[%2], is degenerate, folded or mirrored: det J is not positive at its Gauss points</source>
        <translation>el elemento %1, mesh.elements[%2] en el archivo, es degenerado, plegado o reflejado: det J no es positivo en sus puntos de Gauss</translation>
    </message>
    <message>
        <source>the answer is not a finite number: the study&apos;s sizes are beyond what the solve carries</source>
        <translation>la respuesta no es un número finito: las magnitudes del estudio superan lo que la resolución puede manejar</translation>
    </message>
    <message>
        <source>E is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>E no está entre 1e-30 y 1e30, como requiere la resolución</translation>
    </message>
    <message>
        <source>the thickness is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>el espesor no está entre 1e-30 y 1e30, como requiere la resolución</translation>
    </message>
    <message>
        <source>ν is not between −1 and 0.5, as an isotropic material needs</source>
        <translation>ν no está entre −1 y 0.5, como requiere un material isótropo</translation>
    </message>
    <message>
        <source>the length of a unit is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>la longitud de una unidad no está entre 1e-30 y 1e30, como requiere la resolución</translation>
    </message>
    <message>
        <source>the resultant is not 0 or of a size between 1e-30 and 1e30, as the solve needs</source>
        <translation>la resultante no es 0 ni de un tamaño entre 1e-30 y 1e30, como requiere la resolución</translation>
    </message>
    <message>
        <source>the published value is not a positive number between 1e-30 and 1e30</source>
        <translation>el valor publicado no es un número positivo entre 1e-30 y 1e30</translation>
    </message>
    <message>
        <source>node %1, the file&apos;s mesh.nodes[%2], is in no element</source>
        <translation>el nodo %1, mesh.nodes[%2] en el archivo, no pertenece a ningún elemento</translation>
    </message>
    <message>
        <source>the system is ill-conditioned: its most flexible motion keeps %1 of its own stiffness, so the answer may have lost about %2 of its 16 digits</source>
        <translation>el sistema está mal condicionado: su movimiento más flexible conserva %1 de su propia rigidez, así que la respuesta puede haber perdido unas %2 de sus 16 cifras</translation>
    </message>
    <message>
        <source>the elements do not fit together: %1</source>
        <translation>los elementos no encajan entre sí: %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Node Coordinates</source>
        <translation>Coordenadas de los nodos</translation>
    </message>
    <message>
        <source>Node coordinates</source>
        <translation>Coordenadas de los nodos</translation>
    </message>
    <message>
        <source>Node coordinates table</source>
        <translation>Tabla de coordenadas de los nodos</translation>
    </message>
    <message>
        <source>Each node&apos;s centred coordinates in device pixels, y up; type whole numbers inside the view</source>
        <translation>Las coordenadas centradas de cada nodo en píxeles del dispositivo, y hacia arriba; teclee números enteros dentro de la vista</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nodo</translation>
    </message>
    <message>
        <source>Node coordinates message</source>
        <translation>Mensaje de las coordenadas de los nodos</translation>
    </message>
    <message>
        <source>Why a value is refused</source>
        <translation>Por qué se rechaza un valor</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Apply the coordinates</source>
        <translation>Aplicar las coordenadas</translation>
    </message>
    <message>
        <source>Moves the nodes to these coordinates</source>
        <translation>Mueve los nodos a estas coordenadas</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Cierra la tabla</translation>
    </message>
    <message>
        <source>node %1: %2 is not a whole number</source>
        <translation>nodo %1: %2 no es un número entero</translation>
    </message>
    <message>
        <source>node %1: (%2, %3) lies outside the view</source>
        <translation>nodo %1: (%2, %3) queda fuera de la vista</translation>
    </message>
    <message>
        <source>New Mesh</source>
        <translation>Nueva malla</translation>
    </message>
    <message>
        <source>Kind of element</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>The kind of every element of the mesh</source>
        <translation>El tipo de cada elemento de la malla</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>How many elements across the reference square, 1 to 8</source>
        <translation>Cuántos elementos a lo ancho del cuadrado de referencia, de 1 a 8</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>How many elements up the reference square, 1 to 8</source>
        <translation>Cuántos elementos a lo alto del cuadrado de referencia, de 1 a 8</translation>
    </message>
    <message>
        <source>Clears the element view and shows the mesh</source>
        <translation>Vacía la vista del elemento y muestra la malla</translation>
    </message>
    <message>
        <source>Leaves the element view as it is</source>
        <translation>Deja la vista del elemento como está</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Columnas:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Filas:</translation>
    </message>
    <message>
        <source>plane stress</source>
        <translation>tensión plana</translation>
    </message>
    <message>
        <source>plane strain</source>
        <translation>deformación plana</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>completa 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>reducida 1 × 1</translation>
    </message>
    <message>
        <source>QM6 (incompatible modes, Taylor&apos;s correction)</source>
        <translation>QM6 (modos incompatibles, corrección de Taylor)</translation>
    </message>
    <message>
        <source>Q6 (incompatible modes, fails the patch test)</source>
        <translation>Q6 (modos incompatibles, no pasa la prueba de la parcela)</translation>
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
        <translation>Prueba de la parcela</translation>
    </message>
    <message>
        <source>End shear</source>
        <translation>Cortante en el extremo</translation>
    </message>
    <message>
        <source>End moment</source>
        <translation>Momento en el extremo</translation>
    </message>
    <message>
        <source>Cook&apos;s shear load</source>
        <translation>Carga de corte de Cook</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Tracción</translation>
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
        <translation>en los puntos de Gauss</translation>
    </message>
    <message>
        <source>averaged at the nodes</source>
        <translation>promediada en los nodos</translation>
    </message>
    <message>
        <source>patch recovery (SPR)</source>
        <translation>recuperación por parcelas (SPR)</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Hipótesis</translation>
    </message>
    <message>
        <source>Plane stress (a thin plate) or plane strain (a long body, εz = 0)</source>
        <translation>Tensión plana (una placa delgada) o deformación plana (un cuerpo largo, εz = 0)</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>Módulo de Young</translation>
    </message>
    <message>
        <source>E, in the model&apos;s units of force over length squared</source>
        <translation>E, en las unidades del modelo: fuerza por longitud al cuadrado</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio</source>
        <translation>Coeficiente de Poisson</translation>
    </message>
    <message>
        <source>ν, below 0.5 (and 1 in plane stress)</source>
        <translation>ν, por debajo de 0.5 (y de 1 en tensión plana)</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>t, in the model&apos;s units of length</source>
        <translation>t, en la unidad de longitud del modelo</translation>
    </message>
    <message>
        <source>Four-node formulation</source>
        <translation>Formulación de cuatro nodos</translation>
    </message>
    <message>
        <source>How the four-node elements&apos; stiffness is formed</source>
        <translation>Cómo se forma la rigidez de los elementos de cuatro nodos</translation>
    </message>
    <message>
        <source>Eight-node rule</source>
        <translation>Regla de ocho nodos</translation>
    </message>
    <message>
        <source>The Gauss rule of the eight-node elements&apos; stiffness</source>
        <translation>La regla de Gauss de la rigidez de los elementos de ocho nodos</translation>
    </message>
    <message>
        <source>Nine-node rule</source>
        <translation>Regla de nueve nodos</translation>
    </message>
    <message>
        <source>The Gauss rule of the nine-node elements&apos; stiffness</source>
        <translation>La regla de Gauss de la rigidez de los elementos de nueve nodos</translation>
    </message>
    <message>
        <source>Load case</source>
        <translation>Caso de carga</translation>
    </message>
    <message>
        <source>The patch test&apos;s displacements on the boundary, or the &quot;clamped&quot; set held and the &quot;loaded&quot; set&apos;s edges loaded</source>
        <translation>Los desplazamientos de la prueba de la parcela en el borde, o el conjunto &quot;clamped&quot; sujeto y las aristas del conjunto &quot;loaded&quot; cargadas</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultante</translation>
    </message>
    <message>
        <source>The load&apos;s total force, or for the end moment its moment</source>
        <translation>La fuerza total de la carga, o para el momento en el extremo su momento</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automática</translation>
    </message>
    <message>
        <source>Exaggeration</source>
        <translation>Exageración</translation>
    </message>
    <message>
        <source>How many times as large the displacements are drawn; automatic draws the largest a tenth of the mesh&apos;s size</source>
        <translation>Cuántas veces más grandes se dibujan los desplazamientos; automática dibuja el mayor a la décima parte del tamaño de la malla</translation>
    </message>
    <message>
        <source>&amp;Stress field</source>
        <translation>Campo de &amp;tensiones</translation>
    </message>
    <message>
        <source>Stress field</source>
        <translation>Campo de tensiones</translation>
    </message>
    <message>
        <source>Colours the deformed mesh by the stress, in place of the Jacobian shading and Mesh Quality</source>
        <translation>Colorea la malla deformada según la tensión, en lugar del sombreado del jacobiano y de la calidad de la malla</translation>
    </message>
    <message>
        <source>Stress component</source>
        <translation>Componente de la tensión</translation>
    </message>
    <message>
        <source>The stress drawn: a component or von Mises</source>
        <translation>La tensión dibujada: una componente o von Mises</translation>
    </message>
    <message>
        <source>Stress recovery</source>
        <translation>Recuperación de la tensión</translation>
    </message>
    <message>
        <source>Each Gauss point&apos;s stress over the part of its element nearest it, the elements&apos; stresses averaged at each node, or recovered at each node from the Gauss points round it</source>
        <translation>La tensión de cada punto de Gauss sobre la parte de su elemento más cercana, las tensiones de los elementos promediadas en cada nodo, o recuperadas en cada nodo a partir de los puntos de Gauss de alrededor</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Resol&amp;ver</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Solves the study and shows the deformed mesh; it is solved again at every change</source>
        <translation>Resuelve el estudio y muestra la malla deformada; se vuelve a resolver con cada cambio</translation>
    </message>
    <message>
        <source>&amp;Compare Formulations</source>
        <translation>Comparar &amp;formulaciones</translation>
    </message>
    <message>
        <source>Compare formulations</source>
        <translation>Comparar formulaciones</translation>
    </message>
    <message>
        <source>Solves the load case once for each formulation of the mesh&apos;s kinds and tables the figures</source>
        <translation>Resuelve el caso de carga una vez por cada formulación de los tipos de elemento de la malla y tabula las cifras</translation>
    </message>
    <message>
        <source>Figures of every formulation</source>
        <translation>Cifras de cada formulación</translation>
    </message>
    <message>
        <source>The load case&apos;s figure for each formulation of the mesh&apos;s kinds</source>
        <translation>La cifra del caso de carga para cada formulación de los tipos de elemento de la malla</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;iar</translation>
    </message>
    <message>
        <source>Copy the figures</source>
        <translation>Copiar las cifras</translation>
    </message>
    <message>
        <source>Copies the table as text, a tab between columns</source>
        <translation>Copia la tabla como texto, con un tabulador entre columnas</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Copiar como &amp;LaTeX</translation>
    </message>
    <message>
        <source>Copy the figures as LaTeX</source>
        <translation>Copiar las cifras como LaTeX</translation>
    </message>
    <message>
        <source>Copies the table as a LaTeX tabular</source>
        <translation>Copia la tabla como un tabular de LaTeX</translation>
    </message>
    <message>
        <source>Study notes</source>
        <translation>Notas del estudio</translation>
    </message>
    <message>
        <source>What the study&apos;s window cannot show, and why</source>
        <translation>Lo que la ventana del estudio no puede mostrar, y por qué</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>&amp;Analysis:</source>
        <translation>&amp;Hipótesis:</translation>
    </message>
    <message>
        <source>&amp;E:</source>
        <translation>&amp;E:</translation>
    </message>
    <message>
        <source>&amp;Poisson&apos;s ratio ν:</source>
        <translation>Coeficiente de &amp;Poisson ν:</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>Espes&amp;or:</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulación</translation>
    </message>
    <message>
        <source>&amp;Four-node:</source>
        <translation>&amp;Cuatro nodos:</translation>
    </message>
    <message>
        <source>E&amp;ight-node:</source>
        <translation>Ocho no&amp;dos:</translation>
    </message>
    <message>
        <source>&amp;Nine-node:</source>
        <translation>&amp;Nueve nodos:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Loa&amp;d case:</source>
        <translation>Caso de c&amp;arga:</translation>
    </message>
    <message>
        <source>&amp;Resultant:</source>
        <translation>&amp;Resultante:</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>E&amp;xaggeration:</source>
        <translation>E&amp;xageración:</translation>
    </message>
    <message>
        <source>Co&amp;mponent:</source>
        <translation>Co&amp;mponente:</translation>
    </message>
    <message>
        <source>Reco&amp;very:</source>
        <translation>Rec&amp;uperación:</translation>
    </message>
    <message>
        <source>No mesh to study: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>No hay malla que estudiar: cree una con Elemento &gt; Nueva malla o Elemento &gt; Prefabricados &gt; Mallas</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>The lessons installed with the program, and any opened with File &gt; Open Lesson</source>
        <translation>Las lecciones instaladas con el programa, y las abiertas con Archivo &gt; Abrir lección</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Which step of the lesson this is</source>
        <translation>Qué paso de la lección es este</translation>
    </message>
    <message>
        <source>Step text</source>
        <translation>Texto del paso</translation>
    </message>
    <message>
        <source>What the step explains</source>
        <translation>Lo que explica el paso</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Progreso de la lección</translation>
    </message>
    <message>
        <source>Whether the task is done, checked at every change, and what it shows</source>
        <translation>Si la tarea está hecha, comprobado con cada cambio, y qué muestra</translation>
    </message>
    <message>
        <source>Set &amp;Up</source>
        <translation>&amp;Preparar</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Preparar</translation>
    </message>
    <message>
        <source>Puts the program in the step&apos;s starting state, as one step Undo takes back</source>
        <translation>Pone el programa en el estado inicial del paso, como un paso que Deshacer quita</translation>
    </message>
    <message>
        <source>&amp;Previous Step</source>
        <translation>Paso &amp;anterior</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>The step before this one</source>
        <translation>El paso antes de este</translation>
    </message>
    <message>
        <source>&amp;Next Step</source>
        <translation>Paso &amp;siguiente</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>The step after this one</source>
        <translation>El paso después de este</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>The element has changes that are not saved.</source>
        <translation>El elemento tiene cambios que no están guardados.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>¿Guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>How many times the view&apos;s device pixels a PNG has, and the pictures inside an SVG or a PDF</source>
        <translation>Cuántas veces los píxeles de la vista tiene un PNG, y las imágenes dentro de un SVG o un PDF</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>Es&amp;cala:</translation>
    </message>
    <message>
        <source>Scale caption</source>
        <translation>Rótulo de la escala</translation>
    </message>
    <message>
        <source>Colour scales and &amp;legends beside the view</source>
        <translation>Escalas de colores y &amp;leyendas junto a la vista</translation>
    </message>
    <message>
        <source>Colour scales and legends beside the view</source>
        <translation>Escalas de colores y leyendas junto a la vista</translation>
    </message>
    <message>
        <source>What the aids that are on stand for, to the right of the view</source>
        <translation>Lo que representan las ayudas activas, a la derecha de la vista</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Todas las imágenes (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Element files (*.%1)</source>
        <translation>Archivos de elemento (*.%1)</translation>
    </message>
    <message>
        <source>Open Element</source>
        <translation>Abrir elemento</translation>
    </message>
    <message>
        <source>Save Element</source>
        <translation>Guardar elemento</translation>
    </message>
    <message>
        <source>Export Element View</source>
        <translation>Exportar vista del elemento</translation>
    </message>
    <message>
        <source>Export Reference View</source>
        <translation>Exportar vista de referencia</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>Lessons (*.isolesson)</source>
        <translation>Lecciones (*.isolesson)</translation>
    </message>
    <message>
        <source>Isoparametric Handbook</source>
        <translation>Manual de Isoparametric</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Handbook text</source>
        <translation>Texto del manual</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>Cómo usar el programa, las fórmulas, los atajos y los formatos de archivo</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Abriendo %1…</translation>
    </message>
    <message>
        <source>Opening a picture</source>
        <translation>Abriendo una imagen</translation>
    </message>
    <message>
        <source>The picture is still being read</source>
        <translation>La imagen todavía se está leyendo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Cancelar la apertura de la imagen</translation>
    </message>
    <message>
        <source>Stops reading the picture; the views stay as they are</source>
        <translation>Deja de leer la imagen; las vistas quedan como están</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Inspected point</source>
        <translation>Punto inspeccionado</translation>
    </message>
    <message>
        <source>Which point the values are for: under the pointer, or pinned with P</source>
        <translation>A qué punto corresponden los valores: bajo el puntero, o fijado con P</translation>
    </message>
    <message>
        <source>Preimage</source>
        <translation>Preimagen</translation>
    </message>
    <message>
        <source>Where the element folds, a point of it has several preimages: which one the tables show</source>
        <translation>Donde el elemento se pliega, un punto tiene varias preimágenes: cuál muestran las tablas</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>The point in natural coordinates (xi, eta) and in centred coordinates (x, y, y up)</source>
        <translation>El punto en coordenadas naturales (xi, eta) y en coordenadas centradas (x, y, y hacia arriba)</translation>
    </message>
    <message>
        <source>Shape functions</source>
        <translation>Funciones de forma</translation>
    </message>
    <message>
        <source>Each node&apos;s shape function and its derivatives at the point, and their sums</source>
        <translation>La función de forma de cada nodo y sus derivadas en el punto, y sus sumas</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>Jacobiana</translation>
    </message>
    <message>
        <source>J = [dx/dxi dy/dxi; dx/deta dy/deta], rows by xi and eta as textbooks write it, its inverse and determinant</source>
        <translation>J = [dx/dxi dy/dxi; dx/deta dy/deta], filas por xi y eta como la escriben los libros, su inversa y su determinante</translation>
    </message>
    <message>
        <source>Strain-displacement matrix B</source>
        <translation>Matriz deformación-desplazamiento B</translation>
    </message>
    <message>
        <source>B for plane problems: rows epsilon x, epsilon y, gamma xy; columns u1, v1, u2, v2, ...</source>
        <translation>B para problemas planos: filas epsilon x, epsilon y, gamma xy; columnas u1, v1, u2, v2, ...</translation>
    </message>
    <message>
        <source>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: rows by ξ and η, as textbooks write it. det J in device pixels², and as a ratio to the identity map&apos;s (stretched by).</source>
        <translation>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: filas por ξ y η, como la escriben los libros. det J en píxeles² del dispositivo, y como cociente respecto al de la aplicación identidad (estirado por).</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convención</translation>
    </message>
    <message>
        <source>How J is laid out, and what det J&apos;s ratio means</source>
        <translation>Cómo se dispone J, y qué significa el cociente de det J</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Copy the values</source>
        <translation>Copiar los valores</translation>
    </message>
    <message>
        <source>Every value as plain text, a quantity a line, with 17 significant digits</source>
        <translation>Cada valor como texto plano, una magnitud por línea, con 17 cifras significativas</translation>
    </message>
    <message>
        <source>Copy the values as LaTeX</source>
        <translation>Copiar los valores como LaTeX</translation>
    </message>
    <message>
        <source>Every value as LaTeX bmatrix environments, for lecture notes</source>
        <translation>Cada valor como entornos bmatrix de LaTeX, para apuntes de clase</translation>
    </message>
    <message>
        <source>LaTeX digits</source>
        <translation>Dígitos de LaTeX</translation>
    </message>
    <message>
        <source>How many significant digits Copy as LaTeX writes, on every page; Copy keeps all 17</source>
        <translation>Cuántas cifras significativas escribe Copiar como LaTeX, en cada página; Copiar conserva las 17</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>Señale cualquiera de las vistas, o fije un punto con P</translation>
    </message>
    <message>
        <source>LaTeX &amp;digits</source>
        <translation>&amp;Dígitos de LaTeX</translation>
    </message>
    <message>
        <source>LaTeX digits caption</source>
        <translation>Rótulo de los dígitos de LaTeX</translation>
    </message>
    <message>
        <source>Inspector pages</source>
        <translation>Páginas del inspector</translation>
    </message>
    <message>
        <source>The quantities at a point, or the element&apos;s quality</source>
        <translation>Las magnitudes en un punto, o la calidad del elemento</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Punto</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Calidad</translation>
    </message>
    <message>
        <source>I&amp;ntegration</source>
        <translation>I&amp;ntegración</translation>
    </message>
    <message>
        <source>Quality measures</source>
        <translation>Medidas de calidad</translation>
    </message>
    <message>
        <source>The Verdict quadrilateral measures (as VTK and ParaView report them), each with its acceptable range, and the Jacobian ratios</source>
        <translation>Las medidas de cuadrilátero de Verdict (como las dan VTK y ParaView), cada una con su rango aceptable, y los cocientes del jacobiano</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>acceptable from</source>
        <translation>aceptable desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>veredicto</translation>
    </message>
    <message>
        <source>The Verdict measures see only the four corners, nodes 1 to 4; all but distortion, which looks at det J at every node and Gauss point, miss a misplaced midside or centre node. Element &gt; Ready-made &gt; Eight-node &gt; “Midside node past the quarter point” passes every corner measure, yet the element folds near node 1: distortion, the Jacobian ratio at the nodes and det J&apos;s smallest show it. The Jacobian ratio is the largest |det J| over the smallest at the corners (and the middle for eight and nine nodes), or at the Gauss points of the element&apos;s full rule; it is negative where det J changes sign among them. det J&apos;s smallest and largest hold over the whole square. Area, jacobian and det J are in px², angles in degrees, the rest without a unit.</source>
        <translation>Las medidas de Verdict solo ven las cuatro esquinas, nodos 1 a 4; todas salvo distortion, que mira det J en cada nodo y punto de Gauss, pasan por alto un nodo intermedio o central mal colocado. Elemento &gt; Prefabricados &gt; Ocho nodos &gt; «Midside node past the quarter point» pasa todas las medidas de esquina, y sin embargo el elemento se pliega cerca del nodo 1: distortion, el cociente del jacobiano en los nodos y el menor det J lo muestran. El cociente del jacobiano es el mayor |det J| entre el menor en las esquinas (y en el centro para ocho y nueve nodos), o en los puntos de Gauss de la regla completa del elemento; es negativo donde det J cambia de signo entre ellos. El menor y el mayor det J valen sobre todo el cuadrado. Área, jacobian y det J están en px², los ángulos en grados, el resto sin unidad.</translation>
    </message>
    <message>
        <source>What the measures see</source>
        <translation>Lo que ven las medidas</translation>
    </message>
    <message>
        <source>Which nodes the measures look at</source>
        <translation>Qué nodos miran las medidas</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Cop&amp;iar</translation>
    </message>
    <message>
        <source>Copy the quality measures</source>
        <translation>Copiar las medidas de calidad</translation>
    </message>
    <message>
        <source>A line a measure: its name, value (17 significant digits), the acceptable range&apos;s two ends, ok or out</source>
        <translation>Una línea por medida: su nombre, valor (17 cifras significativas), los dos extremos del rango aceptable, ok o fuera</translation>
    </message>
    <message>
        <source>Copy the quality measures as LaTeX</source>
        <translation>Copiar las medidas de calidad como LaTeX</translation>
    </message>
    <message>
        <source>The measures as a LaTeX table, to the digits set on the Point page</source>
        <translation>Las medidas como tabla de LaTeX, con los dígitos fijados en la página Punto</translation>
    </message>
    <message>
        <source>Quality of every element</source>
        <translation>Calidad de cada elemento</translation>
    </message>
    <message>
        <source>On a mesh: each element&apos;s Verdict measures, a row an element, then the smallest and the largest of each</source>
        <translation>En una malla: las medidas de Verdict de cada elemento, una fila por elemento, y luego la menor y la mayor de cada una</translation>
    </message>
    <message>
        <source>Gauss rule</source>
        <translation>Regla de Gauss</translation>
    </message>
    <message>
        <source>The Gauss-Legendre rule the area and the stiffness matrix are integrated with, and View &gt; Gauss Points draws</source>
        <translation>La regla de Gauss-Legendre con la que se integran el área y la matriz de rigidez, y que dibuja Ver &gt; Puntos de Gauss</translation>
    </message>
    <message>
        <source>Young&apos;s modulus E</source>
        <translation>Módulo de Young E</translation>
    </message>
    <message>
        <source>Young&apos;s modulus, in any unit: K scales with it</source>
        <translation>Módulo de Young, en cualquier unidad: K escala con él</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio ν</source>
        <translation>Coeficiente de Poisson ν</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio, below 0.5 for plane stress</source>
        <translation>Coeficiente de Poisson, por debajo de 0.5 en tensión plana</translation>
    </message>
    <message>
        <source>The element&apos;s thickness: K scales with it</source>
        <translation>El espesor del elemento: K escala con él</translation>
    </message>
    <message>
        <source>%1 caption</source>
        <translation>Rótulo: %1</translation>
    </message>
    <message>
        <source>Gauss points</source>
        <translation>Puntos de Gauss</translation>
    </message>
    <message>
        <source>Each point of the rule: its natural point, weight, det J (px²) and where it lies (x, y: centred pixels, y up)</source>
        <translation>Cada punto de la regla: su punto natural, su peso, det J (px²) y dónde está (x, y: píxeles centrados, y hacia arriba)</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Áreas</translation>
    </message>
    <message>
        <source>The element&apos;s area by the rule, the sum of weight times det J, and exactly from its boundary</source>
        <translation>El área del elemento por la regla, la suma de peso por det J, y exactamente desde su borde</translation>
    </message>
    <message>
        <source>Stiffness matrix K</source>
        <translation>Matriz de rigidez K</translation>
    </message>
    <message>
        <source>Plane stress, by the chosen rule: rows and columns u1, v1, u2, v2, ... by node number</source>
        <translation>Tensión plana, por la regla elegida: filas y columnas u1, v1, u2, v2, ... por número de nodo</translation>
    </message>
    <message>
        <source>Eigenvalues</source>
        <translation>Valores propios</translation>
    </message>
    <message>
        <source>K&apos;s eigenvalues, ascending; those below 1e-10 of the largest are zero-energy modes</source>
        <translation>Los valores propios de K, en orden creciente; los menores que 1e-10 del mayor son modos de energía nula</translation>
    </message>
    <message>
        <source>Zero-energy modes</source>
        <translation>Modos de energía nula</translation>
    </message>
    <message>
        <source>How many ways the element deforms without strain energy: three are rigid-body motions</source>
        <translation>De cuántas maneras se deforma el elemento sin energía de deformación: tres son movimientos de sólido rígido</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Mostrar modo</translation>
    </message>
    <message>
        <source>Draws the element displaced by that eigenvector over the element view, exaggerated; 0 draws none</source>
        <translation>Dibuja el elemento desplazado según ese vector propio sobre la vista del elemento, exagerado; 0 no dibuja ninguno</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Copy the integration</source>
        <translation>Copiar la integración</translation>
    </message>
    <message>
        <source>The points, both areas, K row by row, its eigenvalues and the count of zero-energy modes, as plain text</source>
        <translation>Los puntos, ambas áreas, K fila a fila, sus valores propios y el número de modos de energía nula, como texto plano</translation>
    </message>
    <message>
        <source>Copy the integration as LaTeX</source>
        <translation>Copiar la integración como LaTeX</translation>
    </message>
    <message>
        <source>The points, both areas, K and its eigenvalues in LaTeX, to the digits set on the Point page</source>
        <translation>Los puntos, ambas áreas, K y sus valores propios en LaTeX, con los dígitos fijados en la página Punto</translation>
    </message>
    <message>
        <source>Show &amp;mode</source>
        <translation>Mostrar &amp;modo</translation>
    </message>
    <message>
        <source>Show mode caption</source>
        <translation>Rótulo de Mostrar modo</translation>
    </message>
    <message>
        <source>No complete element yet</source>
        <translation>Todavía no hay un elemento completo</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Hecho: %1</translation>
    </message>
    <message>
        <source>To do: %1</source>
        <translation>Por hacer: %1</translation>
    </message>
</context>
</TS>
