<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Mostra como as funções de forma de um elemento quadrilátero isoparamétrico (quatro, oito ou nove nós)
transformam o quadrado de referência, sobre um tabuleiro ou uma imagem.

  FILE                  uma imagem (PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF, EMF) ou um arquivo de elemento
  --export OUT          gravar uma vista do arquivo de elemento como o programa a mostra depois de abri-lo,
                        sem tela: PNG, SVG ou PDF pela extensão de OUT; sai com 1 se não conseguir
  --scale N             com --export: 1, 2, 4 ou 8 vezes os pixels da vista (1 no início)
  --view element|reference
                        com --export: qual vista (element no início)
  --no-scales           com --export: sem as escalas de cores e as legendas dos auxílios ligados,
                        que senão ficam ao lado da vista
  --report OUT.json     resolver o estudo da malha do arquivo de elemento, sem tela, e gravar o deslocamento
                        de cada nó, a tensão em cada ponto de Gauss e os valores do caso de carga;
                        sai com 1, dizendo por quê, se não conseguir
  -h, --help            este texto
  --version             a versão e a licença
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
        <translation>Elemento de quatro nós</translation>
    </message>
    <message>
        <source>Eight-node element</source>
        <translation>Elemento de oito nós</translation>
    </message>
    <message>
        <source>Nine-node element</source>
        <translation>Elemento de nove nós</translation>
    </message>
    <message>
        <source>four-node element</source>
        <translation>elemento de quatro nós</translation>
    </message>
    <message>
        <source>eight-node element</source>
        <translation>elemento de oito nós</translation>
    </message>
    <message>
        <source>nine-node element</source>
        <translation>elemento de nove nós</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Transform the four-node element</source>
        <translation>Transformar o elemento de quatro nós</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Leva o quadrado de referência ao elemento de quatro nós</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>Coloca uma imagem BMP, ICO, WMF, EMF ou TIFF na vista de referência, em seu próprio tamanho</translation>
    </message>
    <message>
        <source>Transform the eight-node element</source>
        <translation>Transformar o elemento de oito nós</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element and outlines it in red</source>
        <translation>Leva o quadrado de referência ao elemento de oito nós e o contorna em vermelho</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary, corner, midside, corner, ...</source>
        <translation>Começa um elemento de oito nós: clique seus oito nós ao redor da borda, canto, meio do lado, canto, ...</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>Começa um elemento de quatro nós: clique seus quatro cantos</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>Pinta o tabuleiro vermelho e azul na vista de referência</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>Jacobiano</translation>
    </message>
    <message>
        <source>Shades det J over the element: pale where it is small, green where it is largest, striped where it is 0 or less</source>
        <translation>Sombreia det J sobre o elemento: claro onde é pequeno, verde onde é maior, listrado onde é 0 ou menos</translation>
    </message>
    <message>
        <source>ξ, η lines</source>
        <translation>Linhas ξ, η</translation>
    </message>
    <message>
        <source>Draws the images of the lines ξ = -1, -0.8, ..., 1 and η = -1, -0.8, ..., 1 on the element</source>
        <translation>Desenha as imagens das linhas ξ = -1, -0.8, ..., 1 e η = -1, -0.8, ..., 1 sobre o elemento</translation>
    </message>
    <message>
        <source>Node numbers</source>
        <translation>Nº dos nós</translation>
    </message>
    <message>
        <source>Numbers the nodes on the element, and on the reference square where each click goes</source>
        <translation>Numera os nós no elemento, e no quadrado de referência onde vai cada clique</translation>
    </message>
    <message>
        <source>Live transform</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>Enquanto um nó é arrastado, a imagem o acompanha</translation>
    </message>
    <message>
        <source>Reference view</source>
        <translation>Vista de referência</translation>
    </message>
    <message>
        <source>The reference square: its middle 200 device pixels are ξ, η from -1 to 1</source>
        <translation>O quadrado de referência: seus 200 pixels centrais são ξ, η de -1 a 1</translation>
    </message>
    <message>
        <source>Element view</source>
        <translation>Vista do elemento</translation>
    </message>
    <message>
        <source>The element: click its nodes here, and drag them once all are placed</source>
        <translation>O elemento: clique aqui seus nós e arraste-os quando todos estiverem colocados</translation>
    </message>
    <message>
        <source>Shape function colour scale, reference view</source>
        <translation>Escala de cores da função de forma, vista de referência</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the reference view stand for</source>
        <translation>O que as cores da função de forma na vista de referência representam</translation>
    </message>
    <message>
        <source>Jacobian colour scale</source>
        <translation>Escala de cores do jacobiano</translation>
    </message>
    <message>
        <source>What the colours of the Jacobian shading stand for, in px²</source>
        <translation>O que as cores do sombreado do jacobiano representam, em px²</translation>
    </message>
    <message>
        <source>Mesh quality colour scale</source>
        <translation>Escala de cores da qualidade da malha</translation>
    </message>
    <message>
        <source>What the colours of Mesh Quality stand for: the chosen measure, from the worst element&apos;s to the best&apos;s</source>
        <translation>O que as cores da qualidade da malha representam: a medida escolhida, do valor do pior elemento ao do melhor</translation>
    </message>
    <message>
        <source>Stress colour scale</source>
        <translation>Escala de cores da tensão</translation>
    </message>
    <message>
        <source>What the colours of the solution&apos;s stress field stand for, in the model&apos;s units of stress</source>
        <translation>O que as cores do campo de tensões da solução representam, nas unidades de tensão do modelo</translation>
    </message>
    <message>
        <source>Shape function colour scale, element view</source>
        <translation>Escala de cores da função de forma, vista do elemento</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the element view stand for</source>
        <translation>O que as cores da função de forma na vista do elemento representam</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Linha de status</translation>
    </message>
    <message>
        <source>What the pointer is over, what the next click places, and whether the element is valid</source>
        <translation>O que está sob o ponteiro, o que o próximo clique coloca e se o elemento é válido</translation>
    </message>
    <message>
        <source>Legends</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>What Jacobian at Pointer, Gauss Points and a mode shown draw over the views, while they are on</source>
        <translation>O que J sob o ponteiro, os pontos de Gauss e um modo mostrado desenham sobre as vistas, enquanto estão ligados</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>at</source>
        <translation>em</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>nó %1</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>soma</translation>
    </message>
    <message>
        <source>J, row ξ</source>
        <translation>J, linha ξ</translation>
    </message>
    <message>
        <source>J, row η</source>
        <translation>J, linha η</translation>
    </message>
    <message>
        <source>det J (px², ratio)</source>
        <translation>det J (px², razão)</translation>
    </message>
    <message>
        <source>J⁻¹, row 1</source>
        <translation>J⁻¹, linha 1</translation>
    </message>
    <message>
        <source>J⁻¹, row 2</source>
        <translation>J⁻¹, linha 2</translation>
    </message>
    <message>
        <source>det J = 0: J has no inverse here</source>
        <translation>det J = 0: J não tem inversa aqui</translation>
    </message>
    <message>
        <source>Preimage %1 of %2: (ξ, η) = (%3, %4)</source>
        <translation>Pré-imagem %1 de %2: (ξ, η) = (%3, %4)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>bom</translation>
    </message>
    <message>
        <source>out</source>
        <translation>fora</translation>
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
        <translation>ponto %1</translation>
    </message>
    <message>
        <source>det J is 0 at a Gauss point: B, and so K, does not exist there</source>
        <translation>det J é 0 em um ponto de Gauss: B, e portanto K, não existe ali</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions, %2 spurious)</source>
        <translation>Modos de energia nula: %1 (3 são movimentos de corpo rígido, %2 espúrios)</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions)</source>
        <translation>Modos de energia nula: %1 (3 são movimentos de corpo rígido)</translation>
    </message>
    <message>
        <source>No complete element yet: the inspector follows the element the element view shows</source>
        <translation>Ainda não há um elemento completo: o inspetor segue o elemento que a vista do elemento mostra</translation>
    </message>
    <message>
        <source>Pinned (P or Escape unpins)</source>
        <translation>Fixado (P ou Escape solta)</translation>
    </message>
    <message>
        <source>The pointer is on the reference view outside the square</source>
        <translation>O ponteiro está na vista de referência, fora do quadrado</translation>
    </message>
    <message>
        <source>Under the pointer: reference view, pixel (%1, %2)</source>
        <translation>Sob o ponteiro: vista de referência, pixel (%1, %2)</translation>
    </message>
    <message>
        <source>The pointer is on the element view outside the element</source>
        <translation>O ponteiro está na vista do elemento, fora do elemento</translation>
    </message>
    <message>
        <source>Under the pointer: element view, pixel (%1, %2)</source>
        <translation>Sob o ponteiro: vista do elemento, pixel (%1, %2)</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>Aponte para uma das vistas, ou fixe um ponto com P</translation>
    </message>
    <message>
        <source>Element %1 of %2. %3</source>
        <translation>Elemento %1 de %2. %3</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a four-node element the rule gives the exact area from %4 × %4 points on, since det J is linear in each of ξ and η.</source>
        <translation>Área pela regra %1 × %1: %2 px²; exata, pelo contorno: %3 px². Em um elemento de quatro nós a regra dá a área exata a partir de %4 × %4 pontos, pois det J é linear em ξ e em η.</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For an eight-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>Área pela regra %1 × %1: %2 px²; exata, pelo contorno: %3 px². Em um elemento de oito nós a regra dá a área exata a partir de %4 × %4 pontos, pois det J é no máximo cúbico em ξ e em η.</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a nine-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>Área pela regra %1 × %1: %2 px²; exata, pelo contorno: %3 px². Em um elemento de nove nós a regra dá a área exata a partir de %4 × %4 pontos, pois det J é no máximo cúbico em ξ e em η.</translation>
    </message>
</context>
<context>
    <name>Legends</name>
    <message>
        <source>Jacobian at Pointer: orange, a step of 0.2 in ξ: 0.2 (∂x/∂ξ, ∂y/∂ξ); green, in η: 0.2 (∂x/∂η, ∂y/∂η); the ellipse: the circle of radius 0.2 round (ξ, η)</source>
        <translation>J sob o ponteiro: laranja, um passo de 0.2 em ξ: 0.2 (∂x/∂ξ, ∂y/∂ξ); verde, em η: 0.2 (∂x/∂η, ∂y/∂η); a elipse: o círculo de raio 0.2 em torno de (ξ, η)</translation>
    </message>
    <message>
        <source>Gauss points, %1 × %1: dots on the reference square; on the element, disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Pontos de Gauss, %1 × %1: pontos no quadrado de referência; no elemento, discos de área peso × |det J|, vermelhos onde det J &lt; 0</translation>
    </message>
    <message>
        <source>Mode %1 of K: the element displaced by its eigenvector, exaggerated, with its lines ξ = 0 and η = 0 dashed</source>
        <translation>Modo %1 de K: o elemento deslocado pelo seu autovetor, exagerado, com suas linhas ξ = 0 e η = 0 tracejadas</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open Picture…</source>
        <translation>&amp;Abrir imagem…</translation>
    </message>
    <message>
        <source>Puts a PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF or EMF picture into the reference view, fitted to the reference square</source>
        <translation>Coloca uma imagem PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF ou EMF na vista de referência, ajustada ao quadrado de referência</translation>
    </message>
    <message>
        <source>Open &amp;Element…</source>
        <translation>Abrir &amp;elemento…</translation>
    </message>
    <message>
        <source>Opens an element file: the element, the reference pattern and the aids as they were saved</source>
        <translation>Abre um arquivo de elemento: o elemento, o padrão de referência e os auxílios como foram salvos</translation>
    </message>
    <message>
        <source>&amp;Save Element</source>
        <translation>&amp;Salvar elemento</translation>
    </message>
    <message>
        <source>Saves the element, the reference pattern and the aids to the element file (asks for a name the first time)</source>
        <translation>Salva o elemento, o padrão de referência e os auxílios no arquivo de elemento (pede um nome na primeira vez)</translation>
    </message>
    <message>
        <source>Save Element &amp;As…</source>
        <translation>Salvar elemento &amp;como…</translation>
    </message>
    <message>
        <source>Saves the element to an element file of a new name</source>
        <translation>Salva o elemento em um arquivo de elemento de novo nome</translation>
    </message>
    <message>
        <source>Open &amp;Lesson…</source>
        <translation>Abrir &amp;lição…</translation>
    </message>
    <message>
        <source>Opens a lesson file, a teacher&apos;s own or one installed, in the lessons&apos; window</source>
        <translation>Abre um arquivo de lição, um próprio do professor ou um instalado, na janela de lições</translation>
    </message>
    <message>
        <source>E&amp;xport Element View…</source>
        <translation>E&amp;xportar vista do elemento…</translation>
    </message>
    <message>
        <source>Writes the element view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Grava a vista do elemento como a tela a mostra, com os auxílios: pixels PNG, ou SVG ou PDF com os auxílios como vetores</translation>
    </message>
    <message>
        <source>Export &amp;Reference View…</source>
        <translation>Exportar vista de &amp;referência…</translation>
    </message>
    <message>
        <source>Writes the reference view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>Grava a vista de referência como a tela a mostra, com os auxílios: pixels PNG, ou SVG ou PDF com os auxílios como vetores</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Fecha o programa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Takes back the last step: a command, a press, a whole drag, a nudge, typed coordinates, a ready-made element or a picture</source>
        <translation>Desfaz o último passo: um comando, um clique, um arraste inteiro, um deslocamento, coordenadas digitadas, um elemento pronto ou uma imagem</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Does again the step that Undo took back</source>
        <translation>Refaz o passo que Desfazer desfez</translation>
    </message>
    <message>
        <source>&amp;Copy Element View</source>
        <translation>&amp;Copiar vista do elemento</translation>
    </message>
    <message>
        <source>Copies the element view&apos;s picture to the clipboard</source>
        <translation>Copia a imagem da vista do elemento para a área de transferência</translation>
    </message>
    <message>
        <source>Copy &amp;Reference View</source>
        <translation>Copiar vista de re&amp;ferência</translation>
    </message>
    <message>
        <source>Copies the reference view&apos;s picture to the clipboard</source>
        <translation>Copia a imagem da vista de referência para a área de transferência</translation>
    </message>
    <message>
        <source>Copy Element View as &amp;Shown</source>
        <translation>Copiar vista do elemento como &amp;mostrada</translation>
    </message>
    <message>
        <source>Copies the element view as the screen shows it, aids included, as an export to PNG writes it</source>
        <translation>Copia a vista do elemento como a tela a mostra, com os auxílios, como uma exportação para PNG a grava</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Puts the clipboard&apos;s picture into the reference view, fitted to the reference square</source>
        <translation>Coloca a imagem da área de transferência na vista de referência, ajustada ao quadrado de referência</translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation>E&amp;lemento</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>Pinta o tabuleiro vermelho e azul na vista de referência</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>Coloca uma imagem BMP, ICO, WMF, EMF ou TIFF na vista de referência, em seu próprio tamanho</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>Começa um elemento de quatro nós: clique seus quatro cantos</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary</source>
        <translation>Começa um elemento de oito nós: clique seus oito nós ao redor da borda</translation>
    </message>
    <message>
        <source>Starts a nine-node element: click its eight nodes round the boundary, then the centre node</source>
        <translation>Começa um elemento de nove nós: clique seus oito nós ao redor da borda, depois o nó central</translation>
    </message>
    <message>
        <source>Transform Four-Node Element</source>
        <translation>Transformar o elemento de quatro nós</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>Leva o quadrado de referência ao elemento de quatro nós</translation>
    </message>
    <message>
        <source>Transform Eight-Node Element</source>
        <translation>Transformar o elemento de oito nós</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element</source>
        <translation>Leva o quadrado de referência ao elemento de oito nós</translation>
    </message>
    <message>
        <source>Transform Nine-Node Element</source>
        <translation>Transformar o elemento de nove nós</translation>
    </message>
    <message>
        <source>Carries the reference square onto the nine-node element</source>
        <translation>Leva o quadrado de referência ao elemento de nove nós</translation>
    </message>
    <message>
        <source>Node &amp;Coordinates…</source>
        <translation>C&amp;oordenadas dos nós…</translation>
    </message>
    <message>
        <source>A table of the element&apos;s nodes in centred coordinates, to type them exactly</source>
        <translation>Uma tabela dos nós do elemento em coordenadas centradas, para digitá-los com exatidão</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformar</translation>
    </message>
    <message>
        <source>Carries the reference square onto the element the element view shows, or its mesh&apos;s layout onto the mesh</source>
        <translation>Leva o quadrado de referência ao elemento da vista do elemento, ou o leiaute de uma malha à malha</translation>
    </message>
    <message>
        <source>New &amp;Mesh…</source>
        <translation>Nova &amp;malha…</translation>
    </message>
    <message>
        <source>Clears the element view and shows a mesh of columns × rows elements of one kind over the reference square&apos;s cells</source>
        <translation>Limpa a vista do elemento e mostra uma malha de colunas × linhas elementos de um tipo sobre as células do quadrado de referência</translation>
    </message>
    <message>
        <source>S&amp;plit Node</source>
        <translation>&amp;Dividir nó</translation>
    </message>
    <message>
        <source>The selected node, or the one under the pointer, becomes one node per element that held it: drag one to open a crack</source>
        <translation>O nó escolhido, ou o que está sob o ponteiro, vira um nó por elemento que o tinha: arraste um para abrir uma trinca</translation>
    </message>
    <message>
        <source>&amp;Join Nodes</source>
        <translation>&amp;Unir nós</translation>
    </message>
    <message>
        <source>Nodes at the selected node&apos;s place, or the pointer&apos;s node&apos;s, become one node again</source>
        <translation>Os nós no lugar do nó escolhido, ou do nó sob o ponteiro, voltam a ser um só nó</translation>
    </message>
    <message>
        <source>S&amp;olve Study</source>
        <translation>&amp;Resolver estudo</translation>
    </message>
    <message>
        <source>Solves plane elasticity on the mesh by its study and carries the picture onto the deformed mesh, exaggerated; the status line gives the figures</source>
        <translation>Resolve a elasticidade plana na malha pelo seu estudo e leva a imagem à malha deformada, exagerada; a linha de status dá os valores</translation>
    </message>
    <message>
        <source>Stud&amp;y…</source>
        <translation>&amp;Estudo…</translation>
    </message>
    <message>
        <source>The mesh&apos;s study: the material, each kind&apos;s formulation, the load case, how the solution is drawn, and every formulation&apos;s figure in a table to copy</source>
        <translation>O estudo da malha: o material, a formulação de cada tipo, o caso de carga, como a solução é desenhada e o valor de cada formulação em uma tabela para copiar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Jacobian</source>
        <translation>&amp;Jacobiano</translation>
    </message>
    <message>
        <source>Shades det J over the element</source>
        <translation>Sombreia det J sobre o elemento</translation>
    </message>
    <message>
        <source>ξ, η &amp;Lines</source>
        <translation>&amp;Linhas ξ, η</translation>
    </message>
    <message>
        <source>Draws the images of the natural coordinate lines on the element</source>
        <translation>Desenha as imagens das linhas de coordenadas naturais sobre o elemento</translation>
    </message>
    <message>
        <source>Node &amp;Numbers</source>
        <translation>&amp;Números dos nós</translation>
    </message>
    <message>
        <source>Numbers the nodes on both views</source>
        <translation>Numera os nós nas duas vistas</translation>
    </message>
    <message>
        <source>Live &amp;Transform</source>
        <translation>&amp;Transformação ao vivo</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>Enquanto um nó é arrastado, a imagem o acompanha</translation>
    </message>
    <message>
        <source>J&amp;acobian at Pointer</source>
        <translation>J sob o &amp;ponteiro</translation>
    </message>
    <message>
        <source>Draws J at the point under the pointer: its rows as arrows, and the ellipse a small circle of (ξ, η) maps to</source>
        <translation>Desenha J no ponto sob o ponteiro: suas linhas como setas, e a elipse imagem de um pequeno círculo em torno de (ξ, η)</translation>
    </message>
    <message>
        <source>&amp;Gauss Points</source>
        <translation>Pontos de &amp;Gauss</translation>
    </message>
    <message>
        <source>Draws the Gauss rule&apos;s points: dots on the reference square, and on the element disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Desenha os pontos da regra de Gauss: pontos no quadrado de referência, e no elemento discos de área peso × |det J|, vermelhos onde det J &lt; 0</translation>
    </message>
    <message>
        <source>&amp;Continuous Picture</source>
        <translation>Imagem &amp;contínua</translation>
    </message>
    <message>
        <source>Covers the element with the reference picture as the map carries it, each pixel from its preimage, without the dots&apos; holes</source>
        <translation>Cobre o elemento com a imagem de referência como o mapeamento a leva, cada pixel a partir de sua pré-imagem, sem os furos dos pontos</translation>
    </message>
    <message>
        <source>&amp;Element Numbers</source>
        <translation>Números dos &amp;elementos</translation>
    </message>
    <message>
        <source>Numbers each element of a mesh at its middle, beside the nodes&apos; numbers</source>
        <translation>Numera cada elemento de uma malha em seu centro, ao lado dos números dos nós</translation>
    </message>
    <message>
        <source>Mesh &amp;Quality</source>
        <translation>&amp;Qualidade da malha</translation>
    </message>
    <message>
        <source>Fills each element of a mesh in the colour of the chosen quality measure, in place of the Jacobian shading, and outlines the worst</source>
        <translation>Preenche cada elemento de uma malha com a cor da medida de qualidade escolhida, no lugar do sombreado do jacobiano, e contorna o pior</translation>
    </message>
    <message>
        <source>&amp;Inspector</source>
        <translation>&amp;Inspetor</translation>
    </message>
    <message>
        <source>N, their derivatives, J, det J, J&apos;s inverse and B at the point under the pointer or pinned</source>
        <translation>N, suas derivadas, J, det J, a inversa de J e B no ponto sob o ponteiro ou fixado</translation>
    </message>
    <message>
        <source>&amp;Pin Point Under Pointer</source>
        <translation>&amp;Fixar o ponto sob o ponteiro</translation>
    </message>
    <message>
        <source>Pins the point under the pointer for the inspector, or unpins it (Escape unpins it too)</source>
        <translation>Fixa o ponto sob o ponteiro para o inspetor, ou o solta (Escape também o solta)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Handbook</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>Como usar o programa, as fórmulas, os atalhos e os formatos de arquivo</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lições</translation>
    </message>
    <message>
        <source>Lessons of a few short steps each: set one up, do its task, and the program says when it is done and what it shows</source>
        <translation>Lições de poucos passos curtos: prepare uma, faça sua tarefa, e o programa diz quando está feita e o que mostra</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>A versão e a licença do programa</translation>
    </message>
    <message>
        <source>&amp;Ready-made</source>
        <translation>&amp;Prontos</translation>
    </message>
    <message>
        <source>Elements a lecture shows, placed exactly rather than clicked</source>
        <translation>Elementos que uma aula mostra, colocados com exatidão em vez de clicados</translation>
    </message>
    <message>
        <source>&amp;Four-node</source>
        <translation>&amp;Quatro nós</translation>
    </message>
    <message>
        <source>Ready-made four-node elements</source>
        <translation>Elementos prontos de quatro nós</translation>
    </message>
    <message>
        <source>&amp;Eight-node</source>
        <translation>&amp;Oito nós</translation>
    </message>
    <message>
        <source>Ready-made eight-node elements</source>
        <translation>Elementos prontos de oito nós</translation>
    </message>
    <message>
        <source>&amp;Nine-node</source>
        <translation>&amp;Nove nós</translation>
    </message>
    <message>
        <source>Ready-made nine-node elements</source>
        <translation>Elementos prontos de nove nós</translation>
    </message>
    <message>
        <source>Places the element exactly: %1</source>
        <translation>Coloca o elemento com exatidão: %1</translation>
    </message>
    <message>
        <source>&amp;Meshes</source>
        <translation>&amp;Malhas</translation>
    </message>
    <message>
        <source>Meshes lectures and benchmarks use, scaled into the element view</source>
        <translation>Malhas que as aulas e os casos de teste usam, em escala na vista do elemento</translation>
    </message>
    <message>
        <source>Shows the mesh %1, its reference layout its own shape on the reference square</source>
        <translation>Mostra a malha %1, com seu leiaute de referência em sua própria forma sobre o quadrado de referência</translation>
    </message>
    <message>
        <source>Shape &amp;Function</source>
        <translation>Função de f&amp;orma</translation>
    </message>
    <message>
        <source>Plots one node&apos;s shape function over both views, with contour lines at every 0.25</source>
        <translation>Desenha a função de forma de um nó sobre as duas vistas, com curvas de nível a cada 0.25</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhuma</translation>
    </message>
    <message>
        <source>Node &amp;%1</source>
        <translation>Nó &amp;%1</translation>
    </message>
    <message>
        <source>No shape-function plot</source>
        <translation>Nenhuma função de forma desenhada</translation>
    </message>
    <message>
        <source>N%1 as colours, orange below 0 and purple above, with contours at every 0.25 and node %1 ringed</source>
        <translation>N%1 como cores, laranja abaixo de 0 e roxo acima, com curvas de nível a cada 0.25 e o nó %1 circulado</translation>
    </message>
    <message>
        <source>&amp;Other Node…</source>
        <translation>&amp;Outro nó…</translation>
    </message>
    <message>
        <source>The global shape function of any node of the mesh, by its number</source>
        <translation>A função de forma global de qualquer nó da malha, pelo seu número</translation>
    </message>
    <message>
        <source>Shape Function</source>
        <translation>Função de forma</translation>
    </message>
    <message>
        <source>Node of the mesh:</source>
        <translation>Nó da malha:</translation>
    </message>
    <message>
        <source>Quality &amp;Measure</source>
        <translation>&amp;Medida de qualidade</translation>
    </message>
    <message>
        <source>Which of Verdict&apos;s measures Mesh Quality colours the elements by</source>
        <translation>Por qual das medidas do Verdict a qualidade da malha colore os elementos</translation>
    </message>
    <message>
        <source>Colours each element by its %1, as VTK&apos;s vtkMeshQuality computes it</source>
        <translation>Colore cada elemento pela sua %1, como o vtkMeshQuality do VTK a calcula</translation>
    </message>
    <message>
        <source>About Isoparametric</source>
        <translation>Sobre o Isoparametric</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The element was saved transformed; the transform needs a bitmap in the reference view</source>
        <translation>O elemento foi salvo transformado; a transformação precisa de um bitmap na vista de referência</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is in a format Open Picture does not read (%1)</source>
        <translation>A imagem da área de transferência está em um formato que Abrir imagem não lê (%1)</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste</source>
        <translation>A área de transferência não contém imagem para colar</translation>
    </message>
    <message>
        <source>No element to transform yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Ainda não há elemento para transformar: comece um com Draw 4 NodePoly, Draw 8 NodePoly ou Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Copied the element view as shown</source>
        <translation>Vista do elemento copiada como mostrada</translation>
    </message>
    <message>
        <source>The reference view holds no bitmap to copy</source>
        <translation>A vista de referência não contém bitmap para copiar</translation>
    </message>
    <message>
        <source>The element view holds no bitmap to copy</source>
        <translation>A vista do elemento não contém bitmap para copiar</translation>
    </message>
    <message>
        <source>Copied the reference view</source>
        <translation>Vista de referência copiada</translation>
    </message>
    <message>
        <source>Copied the element view</source>
        <translation>Vista do elemento copiada</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportado</translation>
    </message>
    <message>
        <source>No element yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Ainda não há elemento: comece um com Draw 4 NodePoly, Draw 8 NodePoly ou Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 aberto</translation>
    </message>
    <message>
        <source>%1: set up</source>
        <translation>%1: preparado</translation>
    </message>
    <message>
        <source>No element to save yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>Ainda não há elemento para salvar: comece um com Draw 4 NodePoly, Draw 8 NodePoly ou Draw 9 NodePoly</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>No node to split: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>Nenhum nó para separar: escolha um com [ ou ], ou aponte para ele, em uma malha (Elemento &gt; Nova malha)</translation>
    </message>
    <message>
        <source>Node %1 belongs to one element only: there is nothing to split</source>
        <translation>O nó %1 pertence a um só elemento: não há nada para separar</translation>
    </message>
    <message>
        <source>Node %1 is split into %2 nodes, one for each element that held it: drag one to open a crack</source>
        <translation>O nó %1 foi separado em %2 nós, um para cada elemento que o continha: arraste um para abrir uma trinca</translation>
    </message>
    <message>
        <source>No node to join: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>Nenhum nó para unir: escolha um com [ ou ], ou aponte para ele, em uma malha (Elemento &gt; Nova malha)</translation>
    </message>
    <message>
        <source>No other node lies at node %1&apos;s place: there is nothing to join</source>
        <translation>Nenhum outro nó está no lugar do nó %1: não há nada para unir</translation>
    </message>
    <message>
        <source>%1 nodes at one place are one node again</source>
        <translation>%1 nós em um mesmo lugar voltam a ser um nó</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvido</translation>
    </message>
    <message>
        <source>%1: the patch test&apos;s largest stress error is %2</source>
        <translation>%1: o maior erro de tensão do teste da placa é %2</translation>
    </message>
    <message>
        <source>%1: at the middle of the loaded edge u = %2, v = %3</source>
        <translation>%1: no meio da borda carregada u = %2, v = %3</translation>
    </message>
    <message>
        <source>%1 (%2 of the published value)</source>
        <translation>%1 (%2 do valor publicado)</translation>
    </message>
    <message>
        <source>%1; strain energy %2, the supports&apos; forces (%3, %4)</source>
        <translation>%1; energia de deformação %2, as forças dos apoios (%3, %4)</translation>
    </message>
    <message>
        <source>%1; drawn %2 times as large</source>
        <translation>%1; desenhado %2 vezes maior</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave 1 motion that takes no energy</source>
        <translation>O sistema não pode ser resolvido: os apoios deixam 1 movimento que não exige energia</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave %1 motions that take no energy</source>
        <translation>O sistema não pode ser resolvido: os apoios deixam %1 movimentos que não exigem energia</translation>
    </message>
    <message>
        <source>%1; the picture shows one of them</source>
        <translation>%1; a imagem mostra um deles</translation>
    </message>
    <message>
        <source>The study cannot be posed: %1</source>
        <translation>O estudo não pode ser formulado: %1</translation>
    </message>
    <message>
        <source>No mesh to solve: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>Não há malha para resolver: crie uma com Elemento &gt; Nova malha ou Elemento &gt; Prontos &gt; Malhas</translation>
    </message>
    <message>
        <source>The mesh was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>A malha foi salva em uma vista de %1 x %2: seus nós são escalados para esta de %3 x %4</translation>
    </message>
    <message>
        <source>The element was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>O elemento foi salvo em uma vista de %1 x %2: seus nós são escalados para esta de %3 x %4</translation>
    </message>
    <message>
        <source>%1 × %2 four-node elements</source>
        <translation>%1 × %2 elementos de quatro nós</translation>
    </message>
    <message>
        <source>%1 × %2 eight-node elements</source>
        <translation>%1 × %2 elementos de oito nós</translation>
    </message>
    <message>
        <source>%1 × %2 nine-node elements</source>
        <translation>%1 × %2 elementos de nove nós</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
    <message>
        <source>At scale %1 the view would be %2 × %3 pixels (%4 MB), more than the %5 MB an export may take</source>
        <translation>Na escala %1 a vista teria %2 × %3 pixels (%4 MB), mais que os %5 MB que uma exportação pode ocupar</translation>
    </message>
    <message>
        <source>At scale %1 the ξ, η lines of its %2 elements would take %3 megapixels of drawing, more than the %4 an export may take</source>
        <translation>Na escala %1 as linhas ξ, η de seus %2 elementos exigiriam %3 megapixels de desenho, mais que os %4 que uma exportação pode desenhar</translation>
    </message>
    <message>
        <source>There is not enough memory for this: nothing was changed</source>
        <translation>Não há memória suficiente para isto: nada foi alterado</translation>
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
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Rectangle 2 : 1</source>
        <translation>Retângulo 2 : 1</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapézio</translation>
    </message>
    <message>
        <source>General quadrilateral</source>
        <translation>Quadrilátero geral</translation>
    </message>
    <message>
        <source>Concave: corner 3 pushed in</source>
        <translation>Côncavo: canto 3 empurrado para dentro</translation>
    </message>
    <message>
        <source>Bow-tie: nodes 3 and 4 swapped</source>
        <translation>Gravata-borboleta: nós 3 e 4 trocados</translation>
    </message>
    <message>
        <source>Mirrored: placed clockwise</source>
        <translation>Espelhado: colocado no sentido horário</translation>
    </message>
    <message>
        <source>Quarter ring</source>
        <translation>Quarto de anel</translation>
    </message>
    <message>
        <source>Bulging side</source>
        <translation>Lado abaulado</translation>
    </message>
    <message>
        <source>Quarter-point (crack tip at node 1)</source>
        <translation>Quarto de ponto (ponta da trinca no nó 1)</translation>
    </message>
    <message>
        <source>Midside node past the quarter point</source>
        <translation>Nó intermediário além do quarto</translation>
    </message>
    <message>
        <source>Centre node moved</source>
        <translation>Nó central deslocado</translation>
    </message>
    <message>
        <source>Quarter annulus, eight-node</source>
        <translation>Quarto de coroa, oito nós</translation>
    </message>
    <message>
        <source>Four-node beside eight-node</source>
        <translation>Quatro nós ao lado de oito nós</translation>
    </message>
    <message>
        <source>Pian–Sumihara beam</source>
        <translation>Viga de Pian–Sumihara</translation>
    </message>
    <message>
        <source>2 × 2 four-node</source>
        <translation>2 × 2 de quatro nós</translation>
    </message>
    <message>
        <source>2 × 2 eight-node</source>
        <translation>2 × 2 de oito nós</translation>
    </message>
    <message>
        <source>2 × 2 nine-node</source>
        <translation>2 × 2 de nove nós</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, four-node</source>
        <translation>Placa de MacNeal–Harder, quatro nós</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, eight-node</source>
        <translation>Placa de MacNeal–Harder, oito nós</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 four-node</source>
        <translation>Membrana de Cook, 4 × 4 de quatro nós</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 nine-node</source>
        <translation>Membrana de Cook, 4 × 4 de nove nós</translation>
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
        <translation>0 ou menos</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>%1, marked at %2</source>
        <translation>%1, marcada em %2</translation>
    </message>
    <message>
        <source>%1; stripes: %2</source>
        <translation>%1; listras: %2</translation>
    </message>
    <message>
        <source>%1; the pinned point: %2</source>
        <translation>%1; o ponto fixado: %2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Pixel (%1, %2), centred (%3, %4)</source>
        <translation>Pixel (%1, %2), centrado (%3, %4)</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>canto</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>midside</source>
        <translation>meio de lado</translation>
    </message>
    <message>
        <source>%1: outside the element</source>
        <translation>%1: fora do elemento</translation>
    </message>
    <message>
        <source>%1: the element collapses here, many (ξ, η) map to this point</source>
        <translation>%1: o elemento colapsa aqui, muitos (ξ, η) vão para este ponto</translation>
    </message>
    <message>
        <source>%1: outside the reference square</source>
        <translation>%1: fora do quadrado de referência</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2</source>
        <translation>%1: (ξ, η) = %2</translation>
    </message>
    <message>
        <source>%1: node %2 of %3, %4 (ξ, η) = %5</source>
        <translation>%1: nó %2 de %3, %4 (ξ, η) = %5</translation>
    </message>
    <message>
        <source>%1: press %2 of %3, node %4, %5 (ξ, η) = %6</source>
        <translation>%1: clique %2 de %3, nó %4, %5 (ξ, η) = %6</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5, ratio %6)</source>
        <translation>%1 é válido: det J de %2 a %3 px² (esticado de %4 a %5, razão %6)</translation>
    </message>
    <message>
        <source>Node %1 at centred (%2, %3). %4</source>
        <translation>Nó %1 em centrado (%2, %3). %4</translation>
    </message>
    <message>
        <source>%1. No live transform: the reference view holds a picture that is not a bitmap</source>
        <translation>%1. Sem transformação ao vivo: a vista de referência contém uma imagem que não é um bitmap</translation>
    </message>
    <message>
        <source>the edge from node %1 to node %2 has a midside node, %3, in one of its elements only</source>
        <translation>a aresta do nó %1 ao nó %2 tem um nó intermediário, %3, em apenas um de seus elementos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>nodes %1 lie at one place but are not one node</source>
        <translation>os nós %1 estão em um mesmo lugar mas não são um só nó</translation>
    </message>
    <message>
        <source>Mesh of 1 element</source>
        <translation>Malha de 1 elemento</translation>
    </message>
    <message>
        <source>Mesh of %1 elements</source>
        <translation>Malha de %1 elementos</translation>
    </message>
    <message>
        <source>element %1 (%2)</source>
        <translation>o elemento %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5)</source>
        <translation>%1 é válida: det J de %2 a %3 px² (esticado de %4 a %5)</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (e mais %2)</translation>
    </message>
    <message>
        <source>%1: outside the mesh</source>
        <translation>%1: fora da malha</translation>
    </message>
    <message>
        <source>%1: element %2 of %3%4</source>
        <translation>%1: elemento %2 de %3%4</translation>
    </message>
    <message>
        <source>Start with a pattern on the left: Draw Grid, or File &gt; Open Picture (Ctrl+O)</source>
        <translation>Comece com um padrão à esquerda: Draw Grid, ou Arquivo &gt; Abrir imagem (Ctrl+O)</translation>
    </message>
    <message>
        <source>Now place an element on the right: Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly, then click its nodes</source>
        <translation>Agora coloque um elemento à direita: Draw 4 NodePoly, Draw 8 NodePoly ou Draw 9 NodePoly, e depois clique em seus nós</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1: (ξ, η) = %2, det J = %3 px² (esticado %4)</translation>
    </message>
    <message>
        <source>%1; and (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1; e (ξ, η) = %2, det J = %3 px² (esticado %4)</translation>
    </message>
    <message>
        <source>%1 is valid</source>
        <translation>%1 é válido</translation>
    </message>
    <message>
        <source>%1 is mirrored: det J &lt; 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)</source>
        <translation>%1 está espelhado: det J &lt; 0 em toda parte (nós colocados no sentido horário; o padrão sai espelhado)</translation>
    </message>
    <message>
        <source>%1 folds over itself: det J changes sign inside it</source>
        <translation>%1 se dobra sobre si mesmo: det J muda de sinal em seu interior</translation>
    </message>
    <message>
        <source>%1 is degenerate: det J is 0 somewhere without changing sign</source>
        <translation>%1 é degenerado: det J é 0 em algum ponto sem mudar de sinal</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>formulation</source>
        <translation>formulação</translation>
    </message>
    <message>
        <source>largest stress error</source>
        <translation>maior erro de tensão</translation>
    </message>
    <message>
        <source>v at the load point</source>
        <translation>v no ponto de carga</translation>
    </message>
    <message>
        <source>ratio to the published value</source>
        <translation>razão ao valor publicado</translation>
    </message>
    <message>
        <source>strain energy</source>
        <translation>energia de deformação</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>completa 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>reduzida 1 × 1</translation>
    </message>
    <message>
        <source>cannot be solved: 1 free mode</source>
        <translation>não pode ser resolvido: 1 modo livre</translation>
    </message>
    <message>
        <source>det J is not positive inside an element</source>
        <translation>det J não é positivo dentro de um elemento</translation>
    </message>
    <message>
        <source>E is not a positive number</source>
        <translation>E não é um número positivo</translation>
    </message>
    <message>
        <source>the thickness is not a positive number</source>
        <translation>a espessura não é um número positivo</translation>
    </message>
    <message>
        <source>the length of a unit is not a positive number</source>
        <translation>o comprimento de uma unidade não é um número positivo</translation>
    </message>
    <message>
        <source>the mesh has no support: its set &quot;clamped&quot; is missing or empty</source>
        <translation>a malha não tem apoio: seu conjunto &quot;clamped&quot; falta ou está vazio</translation>
    </message>
    <message>
        <source>the load has nothing to act on: the set &quot;loaded&quot; holds no element&apos;s edge</source>
        <translation>a carga não tem onde atuar: o conjunto &quot;loaded&quot; não contém nenhuma aresta de elemento</translation>
    </message>
    <message>
        <source>the loaded edge has no height</source>
        <translation>a borda carregada não tem altura</translation>
    </message>
    <message>
        <source>four-node, %1</source>
        <translation>quatro nós, %1</translation>
    </message>
    <message>
        <source>eight-node, %1</source>
        <translation>oito nós, %1</translation>
    </message>
    <message>
        <source>nine-node, %1</source>
        <translation>nove nós, %1</translation>
    </message>
    <message>
        <source>cannot be solved: %1 free modes</source>
        <translation>não pode ser resolvido: %1 modos livres</translation>
    </message>
    <message>
        <source>element %1, the file&apos;s mesh.elements[%2], is degenerate, folded or mirrored: det J is not positive at its Gauss points</source>
        <translation>o elemento %1, mesh.elements[%2] no arquivo, é degenerado, dobrado ou espelhado: det J não é positivo em seus pontos de Gauss</translation>
    </message>
    <message>
        <source>the answer is not a finite number: the study&apos;s sizes are beyond what the solve carries</source>
        <translation>a resposta não é um número finito: as grandezas do estudo vão além do que a solução comporta</translation>
    </message>
    <message>
        <source>E is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>E não está entre 1e-30 e 1e30, como a solução exige</translation>
    </message>
    <message>
        <source>the thickness is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>a espessura não está entre 1e-30 e 1e30, como a solução exige</translation>
    </message>
    <message>
        <source>ν is not between −1 and 0.5, as an isotropic material needs</source>
        <translation>ν não está entre −1 e 0.5, como um material isotrópico exige</translation>
    </message>
    <message>
        <source>the length of a unit is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>o comprimento de uma unidade não está entre 1e-30 e 1e30, como a solução exige</translation>
    </message>
    <message>
        <source>the resultant is not 0 or of a size between 1e-30 and 1e30, as the solve needs</source>
        <translation>a resultante não é 0 nem de uma grandeza entre 1e-30 e 1e30, como a solução exige</translation>
    </message>
    <message>
        <source>the published value is not a positive number between 1e-30 and 1e30</source>
        <translation>o valor publicado não é um número positivo entre 1e-30 e 1e30</translation>
    </message>
    <message>
        <source>node %1, the file&apos;s mesh.nodes[%2], is in no element</source>
        <translation>o nó %1, mesh.nodes[%2] no arquivo, não pertence a nenhum elemento</translation>
    </message>
    <message>
        <source>the system is ill-conditioned: its most flexible motion keeps %1 of its own stiffness, so the answer may have lost about %2 of its 16 digits</source>
        <translation>o sistema está mal condicionado: seu movimento mais flexível mantém %1 de sua própria rigidez, então a resposta pode ter perdido cerca de %2 de seus 16 dígitos</translation>
    </message>
    <message>
        <source>the elements do not fit together: %1</source>
        <translation>os elementos não se encaixam: %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Node Coordinates</source>
        <translation>Coordenadas dos nós</translation>
    </message>
    <message>
        <source>Node coordinates</source>
        <translation>Coordenadas dos nós</translation>
    </message>
    <message>
        <source>Node coordinates table</source>
        <translation>Tabela de coordenadas dos nós</translation>
    </message>
    <message>
        <source>Each node&apos;s centred coordinates in device pixels, y up; type whole numbers inside the view</source>
        <translation>As coordenadas centradas de cada nó em pixels do dispositivo, y para cima; digite números inteiros dentro da vista</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nó</translation>
    </message>
    <message>
        <source>Node coordinates message</source>
        <translation>Mensagem das coordenadas dos nós</translation>
    </message>
    <message>
        <source>Why a value is refused</source>
        <translation>Por que um valor é recusado</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Apply the coordinates</source>
        <translation>Aplicar as coordenadas</translation>
    </message>
    <message>
        <source>Moves the nodes to these coordinates</source>
        <translation>Move os nós para estas coordenadas</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Fecha a tabela</translation>
    </message>
    <message>
        <source>node %1: %2 is not a whole number</source>
        <translation>nó %1: %2 não é um número inteiro</translation>
    </message>
    <message>
        <source>node %1: (%2, %3) lies outside the view</source>
        <translation>nó %1: (%2, %3) fica fora da vista</translation>
    </message>
    <message>
        <source>New Mesh</source>
        <translation>Nova malha</translation>
    </message>
    <message>
        <source>Kind of element</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>The kind of every element of the mesh</source>
        <translation>O tipo de cada elemento da malha</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>How many elements across the reference square, 1 to 8</source>
        <translation>Quantos elementos na largura do quadrado de referência, de 1 a 8</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>How many elements up the reference square, 1 to 8</source>
        <translation>Quantos elementos na altura do quadrado de referência, de 1 a 8</translation>
    </message>
    <message>
        <source>Clears the element view and shows the mesh</source>
        <translation>Limpa a vista do elemento e mostra a malha</translation>
    </message>
    <message>
        <source>Leaves the element view as it is</source>
        <translation>Deixa a vista do elemento como está</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colunas:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Linhas:</translation>
    </message>
    <message>
        <source>plane stress</source>
        <translation>estado plano de tensão</translation>
    </message>
    <message>
        <source>plane strain</source>
        <translation>estado plano de deformação</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>completa 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>reduzida 1 × 1</translation>
    </message>
    <message>
        <source>QM6 (incompatible modes, Taylor&apos;s correction)</source>
        <translation>QM6 (modos incompatíveis, correção de Taylor)</translation>
    </message>
    <message>
        <source>Q6 (incompatible modes, fails the patch test)</source>
        <translation>Q6 (modos incompatíveis, falha no patch test)</translation>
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
        <translation>Cortante na extremidade</translation>
    </message>
    <message>
        <source>End moment</source>
        <translation>Momento na extremidade</translation>
    </message>
    <message>
        <source>Cook&apos;s shear load</source>
        <translation>Carga de cisalhamento de Cook</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Tração</translation>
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
        <translation>nos pontos de Gauss</translation>
    </message>
    <message>
        <source>averaged at the nodes</source>
        <translation>média nos nós</translation>
    </message>
    <message>
        <source>patch recovery (SPR)</source>
        <translation>recuperação por patches (SPR)</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudo</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Hipótese</translation>
    </message>
    <message>
        <source>Plane stress (a thin plate) or plane strain (a long body, εz = 0)</source>
        <translation>Estado plano de tensão (uma placa fina) ou estado plano de deformação (um corpo longo, εz = 0)</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>Módulo de Young</translation>
    </message>
    <message>
        <source>E, in the model&apos;s units of force over length squared</source>
        <translation>E, nas unidades do modelo: força por comprimento ao quadrado</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio</source>
        <translation>Coeficiente de Poisson</translation>
    </message>
    <message>
        <source>ν, below 0.5 (and 1 in plane stress)</source>
        <translation>ν, abaixo de 0.5 (e de 1 no estado plano de tensão)</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>t, in the model&apos;s units of length</source>
        <translation>t, na unidade de comprimento do modelo</translation>
    </message>
    <message>
        <source>Four-node formulation</source>
        <translation>Formulação de quatro nós</translation>
    </message>
    <message>
        <source>How the four-node elements&apos; stiffness is formed</source>
        <translation>Como a rigidez dos elementos de quatro nós é formada</translation>
    </message>
    <message>
        <source>Eight-node rule</source>
        <translation>Regra de oito nós</translation>
    </message>
    <message>
        <source>The Gauss rule of the eight-node elements&apos; stiffness</source>
        <translation>A regra de Gauss da rigidez dos elementos de oito nós</translation>
    </message>
    <message>
        <source>Nine-node rule</source>
        <translation>Regra de nove nós</translation>
    </message>
    <message>
        <source>The Gauss rule of the nine-node elements&apos; stiffness</source>
        <translation>A regra de Gauss da rigidez dos elementos de nove nós</translation>
    </message>
    <message>
        <source>Load case</source>
        <translation>Caso de carga</translation>
    </message>
    <message>
        <source>The patch test&apos;s displacements on the boundary, or the &quot;clamped&quot; set held and the &quot;loaded&quot; set&apos;s edges loaded</source>
        <translation>Os deslocamentos do patch test na borda, ou o conjunto &quot;clamped&quot; preso e as arestas do conjunto &quot;loaded&quot; carregadas</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultante</translation>
    </message>
    <message>
        <source>The load&apos;s total force, or for the end moment its moment</source>
        <translation>A força total da carga, ou para o momento na extremidade o seu momento</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automático</translation>
    </message>
    <message>
        <source>Exaggeration</source>
        <translation>Exagero</translation>
    </message>
    <message>
        <source>How many times as large the displacements are drawn; automatic draws the largest a tenth of the mesh&apos;s size</source>
        <translation>Quantas vezes maiores os deslocamentos são desenhados; automático desenha o maior como um décimo do tamanho da malha</translation>
    </message>
    <message>
        <source>&amp;Stress field</source>
        <translation>Campo de &amp;tensões</translation>
    </message>
    <message>
        <source>Stress field</source>
        <translation>Campo de tensões</translation>
    </message>
    <message>
        <source>Colours the deformed mesh by the stress, in place of the Jacobian shading and Mesh Quality</source>
        <translation>Colore a malha deformada pela tensão, no lugar do sombreado do jacobiano e da qualidade da malha</translation>
    </message>
    <message>
        <source>Stress component</source>
        <translation>Componente da tensão</translation>
    </message>
    <message>
        <source>The stress drawn: a component or von Mises</source>
        <translation>A tensão desenhada: uma componente ou von Mises</translation>
    </message>
    <message>
        <source>Stress recovery</source>
        <translation>Recuperação da tensão</translation>
    </message>
    <message>
        <source>Each Gauss point&apos;s stress over the part of its element nearest it, the elements&apos; stresses averaged at each node, or recovered at each node from the Gauss points round it</source>
        <translation>A tensão de cada ponto de Gauss sobre a parte do seu elemento mais próxima, as tensões dos elementos em média em cada nó, ou recuperadas em cada nó a partir dos pontos de Gauss ao redor</translation>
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
        <translation>Resolve o estudo e mostra a malha deformada; ele é resolvido de novo a cada mudança</translation>
    </message>
    <message>
        <source>&amp;Compare Formulations</source>
        <translation>Comparar &amp;formulações</translation>
    </message>
    <message>
        <source>Compare formulations</source>
        <translation>Comparar formulações</translation>
    </message>
    <message>
        <source>Solves the load case once for each formulation of the mesh&apos;s kinds and tables the figures</source>
        <translation>Resolve o caso de carga uma vez para cada formulação dos tipos de elemento da malha e tabula os valores</translation>
    </message>
    <message>
        <source>Figures of every formulation</source>
        <translation>Valores de cada formulação</translation>
    </message>
    <message>
        <source>The load case&apos;s figure for each formulation of the mesh&apos;s kinds</source>
        <translation>O valor do caso de carga para cada formulação dos tipos de elemento da malha</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;iar</translation>
    </message>
    <message>
        <source>Copy the figures</source>
        <translation>Copiar os valores</translation>
    </message>
    <message>
        <source>Copies the table as text, a tab between columns</source>
        <translation>Copia a tabela como texto, uma tabulação entre as colunas</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Copiar como &amp;LaTeX</translation>
    </message>
    <message>
        <source>Copy the figures as LaTeX</source>
        <translation>Copiar os valores como LaTeX</translation>
    </message>
    <message>
        <source>Copies the table as a LaTeX tabular</source>
        <translation>Copia a tabela como um tabular do LaTeX</translation>
    </message>
    <message>
        <source>Study notes</source>
        <translation>Notas do estudo</translation>
    </message>
    <message>
        <source>What the study&apos;s window cannot show, and why</source>
        <translation>O que a janela do estudo não pode mostrar, e por quê</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>&amp;Analysis:</source>
        <translation>&amp;Hipótese:</translation>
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
        <translation>Espess&amp;ura:</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>Formulação</translation>
    </message>
    <message>
        <source>&amp;Four-node:</source>
        <translation>&amp;Quatro nós:</translation>
    </message>
    <message>
        <source>E&amp;ight-node:</source>
        <translation>&amp;Oito nós:</translation>
    </message>
    <message>
        <source>&amp;Nine-node:</source>
        <translation>&amp;Nove nós:</translation>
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
        <translation>Desenho</translation>
    </message>
    <message>
        <source>E&amp;xaggeration:</source>
        <translation>E&amp;xagero:</translation>
    </message>
    <message>
        <source>Co&amp;mponent:</source>
        <translation>Co&amp;mponente:</translation>
    </message>
    <message>
        <source>Reco&amp;very:</source>
        <translation>Re&amp;cuperação:</translation>
    </message>
    <message>
        <source>No mesh to study: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>Não há malha para estudar: crie uma com Elemento &gt; Nova malha ou Elemento &gt; Prontos &gt; Malhas</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lições</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lição</translation>
    </message>
    <message>
        <source>The lessons installed with the program, and any opened with File &gt; Open Lesson</source>
        <translation>As lições instaladas com o programa, e as abertas com Arquivo &gt; Abrir lição</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Which step of the lesson this is</source>
        <translation>Qual passo da lição é este</translation>
    </message>
    <message>
        <source>Step text</source>
        <translation>Texto do passo</translation>
    </message>
    <message>
        <source>What the step explains</source>
        <translation>O que o passo explica</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Progresso da lição</translation>
    </message>
    <message>
        <source>Whether the task is done, checked at every change, and what it shows</source>
        <translation>Se a tarefa está feita, verificado a cada mudança, e o que ela mostra</translation>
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
        <translation>Põe o programa no estado inicial do passo, como um passo que Desfazer desfaz</translation>
    </message>
    <message>
        <source>&amp;Previous Step</source>
        <translation>Passo &amp;anterior</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Passo anterior</translation>
    </message>
    <message>
        <source>The step before this one</source>
        <translation>O passo antes deste</translation>
    </message>
    <message>
        <source>&amp;Next Step</source>
        <translation>P&amp;róximo passo</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Próximo passo</translation>
    </message>
    <message>
        <source>The step after this one</source>
        <translation>O passo depois deste</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>The element has changes that are not saved.</source>
        <translation>O elemento tem alterações que não foram salvas.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Salvá-las antes de fechar?</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>How many times the view&apos;s device pixels a PNG has, and the pictures inside an SVG or a PDF</source>
        <translation>Quantas vezes os pixels da vista um PNG tem, e as imagens dentro de um SVG ou PDF</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>Es&amp;cala:</translation>
    </message>
    <message>
        <source>Scale caption</source>
        <translation>Rótulo da escala</translation>
    </message>
    <message>
        <source>Colour scales and &amp;legends beside the view</source>
        <translation>Escalas de cores e &amp;legendas ao lado da vista</translation>
    </message>
    <message>
        <source>Colour scales and legends beside the view</source>
        <translation>Escalas de cores e legendas ao lado da vista</translation>
    </message>
    <message>
        <source>What the aids that are on stand for, to the right of the view</source>
        <translation>O que os auxílios ligados representam, à direita da vista</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Todas as imagens (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Element files (*.%1)</source>
        <translation>Arquivos de elemento (*.%1)</translation>
    </message>
    <message>
        <source>Open Element</source>
        <translation>Abrir elemento</translation>
    </message>
    <message>
        <source>Save Element</source>
        <translation>Salvar elemento</translation>
    </message>
    <message>
        <source>Export Element View</source>
        <translation>Exportar vista do elemento</translation>
    </message>
    <message>
        <source>Export Reference View</source>
        <translation>Exportar vista de referência</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Abrir lição</translation>
    </message>
    <message>
        <source>Lessons (*.isolesson)</source>
        <translation>Lições (*.isolesson)</translation>
    </message>
    <message>
        <source>Isoparametric Handbook</source>
        <translation>Manual do Isoparametric</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Handbook text</source>
        <translation>Texto do manual</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>Como usar o programa, as fórmulas, os atalhos e os formatos de arquivo</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Abrindo %1…</translation>
    </message>
    <message>
        <source>Opening a picture</source>
        <translation>Abrindo uma imagem</translation>
    </message>
    <message>
        <source>The picture is still being read</source>
        <translation>A imagem ainda está sendo lida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Cancelar a abertura da imagem</translation>
    </message>
    <message>
        <source>Stops reading the picture; the views stay as they are</source>
        <translation>Para de ler a imagem; as vistas ficam como estão</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspetor</translation>
    </message>
    <message>
        <source>Inspected point</source>
        <translation>Ponto inspecionado</translation>
    </message>
    <message>
        <source>Which point the values are for: under the pointer, or pinned with P</source>
        <translation>A que ponto os valores se referem: sob o ponteiro, ou fixado com P</translation>
    </message>
    <message>
        <source>Preimage</source>
        <translation>Pré-imagem</translation>
    </message>
    <message>
        <source>Where the element folds, a point of it has several preimages: which one the tables show</source>
        <translation>Onde o elemento se dobra, um ponto tem várias pré-imagens: qual as tabelas mostram</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>The point in natural coordinates (xi, eta) and in centred coordinates (x, y, y up)</source>
        <translation>O ponto em coordenadas naturais (xi, eta) e em coordenadas centradas (x, y, y para cima)</translation>
    </message>
    <message>
        <source>Shape functions</source>
        <translation>Funções de forma</translation>
    </message>
    <message>
        <source>Each node&apos;s shape function and its derivatives at the point, and their sums</source>
        <translation>A função de forma de cada nó e suas derivadas no ponto, e suas somas</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>Jacobiana</translation>
    </message>
    <message>
        <source>J = [dx/dxi dy/dxi; dx/deta dy/deta], rows by xi and eta as textbooks write it, its inverse and determinant</source>
        <translation>J = [dx/dxi dy/dxi; dx/deta dy/deta], linhas por xi e eta como os livros a escrevem, sua inversa e seu determinante</translation>
    </message>
    <message>
        <source>Strain-displacement matrix B</source>
        <translation>Matriz deformação-deslocamento B</translation>
    </message>
    <message>
        <source>B for plane problems: rows epsilon x, epsilon y, gamma xy; columns u1, v1, u2, v2, ...</source>
        <translation>B para problemas planos: linhas epsilon x, epsilon y, gamma xy; colunas u1, v1, u2, v2, ...</translation>
    </message>
    <message>
        <source>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: rows by ξ and η, as textbooks write it. det J in device pixels², and as a ratio to the identity map&apos;s (stretched by).</source>
        <translation>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: linhas por ξ e η, como os livros a escrevem. det J em pixels² do dispositivo, e como razão para o do mapeamento identidade (esticado por).</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convenção</translation>
    </message>
    <message>
        <source>How J is laid out, and what det J&apos;s ratio means</source>
        <translation>Como J é disposta, e o que a razão de det J significa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the values</source>
        <translation>Copiar os valores</translation>
    </message>
    <message>
        <source>Every value as plain text, a quantity a line, with 17 significant digits</source>
        <translation>Cada valor como texto simples, uma grandeza por linha, com 17 algarismos significativos</translation>
    </message>
    <message>
        <source>Copy the values as LaTeX</source>
        <translation>Copiar os valores como LaTeX</translation>
    </message>
    <message>
        <source>Every value as LaTeX bmatrix environments, for lecture notes</source>
        <translation>Cada valor como ambientes bmatrix do LaTeX, para notas de aula</translation>
    </message>
    <message>
        <source>LaTeX digits</source>
        <translation>Dígitos do LaTeX</translation>
    </message>
    <message>
        <source>How many significant digits Copy as LaTeX writes, on every page; Copy keeps all 17</source>
        <translation>Quantos algarismos significativos Copiar como LaTeX escreve, em cada página; Copiar mantém todos os 17</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>Aponte para uma das vistas, ou fixe um ponto com P</translation>
    </message>
    <message>
        <source>LaTeX &amp;digits</source>
        <translation>&amp;Dígitos do LaTeX</translation>
    </message>
    <message>
        <source>LaTeX digits caption</source>
        <translation>Rótulo dos dígitos do LaTeX</translation>
    </message>
    <message>
        <source>Inspector pages</source>
        <translation>Páginas do inspetor</translation>
    </message>
    <message>
        <source>The quantities at a point, or the element&apos;s quality</source>
        <translation>As grandezas em um ponto, ou a qualidade do elemento</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>&amp;Ponto</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Qualidade</translation>
    </message>
    <message>
        <source>I&amp;ntegration</source>
        <translation>I&amp;ntegração</translation>
    </message>
    <message>
        <source>Quality measures</source>
        <translation>Medidas de qualidade</translation>
    </message>
    <message>
        <source>The Verdict quadrilateral measures (as VTK and ParaView report them), each with its acceptable range, and the Jacobian ratios</source>
        <translation>As medidas de quadrilátero do Verdict (como o VTK e o ParaView as informam), cada uma com sua faixa aceitável, e as razões do jacobiano</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>acceptable from</source>
        <translation>aceitável de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>veredito</translation>
    </message>
    <message>
        <source>The Verdict measures see only the four corners, nodes 1 to 4; all but distortion, which looks at det J at every node and Gauss point, miss a misplaced midside or centre node. Element &gt; Ready-made &gt; Eight-node &gt; “Midside node past the quarter point” passes every corner measure, yet the element folds near node 1: distortion, the Jacobian ratio at the nodes and det J&apos;s smallest show it. The Jacobian ratio is the largest |det J| over the smallest at the corners (and the middle for eight and nine nodes), or at the Gauss points of the element&apos;s full rule; it is negative where det J changes sign among them. det J&apos;s smallest and largest hold over the whole square. Area, jacobian and det J are in px², angles in degrees, the rest without a unit.</source>
        <translation>As medidas do Verdict só veem os quatro cantos, nós 1 a 4; todas exceto distortion, que olha det J em cada nó e ponto de Gauss, deixam passar um nó de meio de lado ou central mal colocado. Elemento &gt; Prontos &gt; Oito nós &gt; “Midside node past the quarter point” passa em todas as medidas de canto, e no entanto o elemento se dobra perto do nó 1: distortion, a razão do jacobiano nos nós e o menor det J mostram isso. A razão do jacobiano é o maior |det J| sobre o menor nos cantos (e no centro para oito e nove nós), ou nos pontos de Gauss da regra completa do elemento; é negativa onde det J muda de sinal entre eles. O menor e o maior det J valem sobre todo o quadrado. Área, jacobian e det J estão em px², os ângulos em graus, o resto sem unidade.</translation>
    </message>
    <message>
        <source>What the measures see</source>
        <translation>O que as medidas veem</translation>
    </message>
    <message>
        <source>Which nodes the measures look at</source>
        <translation>Quais nós as medidas olham</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Copy the quality measures</source>
        <translation>Copiar as medidas de qualidade</translation>
    </message>
    <message>
        <source>A line a measure: its name, value (17 significant digits), the acceptable range&apos;s two ends, ok or out</source>
        <translation>Uma linha por medida: seu nome, valor (17 algarismos significativos), as duas pontas da faixa aceitável, ok ou fora</translation>
    </message>
    <message>
        <source>Copy the quality measures as LaTeX</source>
        <translation>Copiar as medidas de qualidade como LaTeX</translation>
    </message>
    <message>
        <source>The measures as a LaTeX table, to the digits set on the Point page</source>
        <translation>As medidas como tabela do LaTeX, com os dígitos ajustados na página Ponto</translation>
    </message>
    <message>
        <source>Quality of every element</source>
        <translation>Qualidade de cada elemento</translation>
    </message>
    <message>
        <source>On a mesh: each element&apos;s Verdict measures, a row an element, then the smallest and the largest of each</source>
        <translation>Em uma malha: as medidas do Verdict de cada elemento, uma linha por elemento, depois a menor e a maior de cada uma</translation>
    </message>
    <message>
        <source>Gauss rule</source>
        <translation>Regra de Gauss</translation>
    </message>
    <message>
        <source>The Gauss-Legendre rule the area and the stiffness matrix are integrated with, and View &gt; Gauss Points draws</source>
        <translation>A regra de Gauss-Legendre com que a área e a matriz de rigidez são integradas, e que Exibir &gt; Pontos de Gauss desenha</translation>
    </message>
    <message>
        <source>Young&apos;s modulus E</source>
        <translation>Módulo de Young E</translation>
    </message>
    <message>
        <source>Young&apos;s modulus, in any unit: K scales with it</source>
        <translation>Módulo de Young, em qualquer unidade: K escala com ele</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio ν</source>
        <translation>Coeficiente de Poisson ν</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio, below 0.5 for plane stress</source>
        <translation>Coeficiente de Poisson, abaixo de 0.5 no estado plano de tensão</translation>
    </message>
    <message>
        <source>The element&apos;s thickness: K scales with it</source>
        <translation>A espessura do elemento: K escala com ela</translation>
    </message>
    <message>
        <source>%1 caption</source>
        <translation>Rótulo: %1</translation>
    </message>
    <message>
        <source>Gauss points</source>
        <translation>Pontos de Gauss</translation>
    </message>
    <message>
        <source>Each point of the rule: its natural point, weight, det J (px²) and where it lies (x, y: centred pixels, y up)</source>
        <translation>Cada ponto da regra: seu ponto natural, peso, det J (px²) e onde fica (x, y: pixels centrados, y para cima)</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Áreas</translation>
    </message>
    <message>
        <source>The element&apos;s area by the rule, the sum of weight times det J, and exactly from its boundary</source>
        <translation>A área do elemento pela regra, a soma de peso vezes det J, e exatamente a partir da sua borda</translation>
    </message>
    <message>
        <source>Stiffness matrix K</source>
        <translation>Matriz de rigidez K</translation>
    </message>
    <message>
        <source>Plane stress, by the chosen rule: rows and columns u1, v1, u2, v2, ... by node number</source>
        <translation>Estado plano de tensão, pela regra escolhida: linhas e colunas u1, v1, u2, v2, ... por número de nó</translation>
    </message>
    <message>
        <source>Eigenvalues</source>
        <translation>Autovalores</translation>
    </message>
    <message>
        <source>K&apos;s eigenvalues, ascending; those below 1e-10 of the largest are zero-energy modes</source>
        <translation>Os autovalores de K, em ordem crescente; os abaixo de 1e-10 do maior são modos de energia nula</translation>
    </message>
    <message>
        <source>Zero-energy modes</source>
        <translation>Modos de energia nula</translation>
    </message>
    <message>
        <source>How many ways the element deforms without strain energy: three are rigid-body motions</source>
        <translation>De quantas maneiras o elemento se deforma sem energia de deformação: três são movimentos de corpo rígido</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Mostrar modo</translation>
    </message>
    <message>
        <source>Draws the element displaced by that eigenvector over the element view, exaggerated; 0 draws none</source>
        <translation>Desenha o elemento deslocado por esse autovetor sobre a vista do elemento, exagerado; 0 não desenha nenhum</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Copy the integration</source>
        <translation>Copiar a integração</translation>
    </message>
    <message>
        <source>The points, both areas, K row by row, its eigenvalues and the count of zero-energy modes, as plain text</source>
        <translation>Os pontos, as duas áreas, K linha a linha, seus autovalores e o número de modos de energia nula, como texto simples</translation>
    </message>
    <message>
        <source>Copy the integration as LaTeX</source>
        <translation>Copiar a integração como LaTeX</translation>
    </message>
    <message>
        <source>The points, both areas, K and its eigenvalues in LaTeX, to the digits set on the Point page</source>
        <translation>Os pontos, as duas áreas, K e seus autovalores em LaTeX, com os dígitos ajustados na página Ponto</translation>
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
        <translation>Ainda não há um elemento completo</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Feito: %1</translation>
    </message>
    <message>
        <source>To do: %1</source>
        <translation>A fazer: %1</translation>
    </message>
</context>
</TS>
