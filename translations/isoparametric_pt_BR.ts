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
        <source>What the colours of Mesh Quality stand for: the chosen measure, from the worst element's to the best's</source>
        <translation>O que as cores da qualidade da malha representam: a medida escolhida, do valor do pior elemento ao do melhor</translation>
    </message>
    <message>
        <source>Stress colour scale</source>
        <translation>Escala de cores da tensão</translation>
    </message>
    <message>
        <source>What the colours of the solution's stress field stand for, in the model's units of stress</source>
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
        <source>Opens a lesson file, a teacher's own or one installed, in the lessons' window</source>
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
        <source>Copies the element view's picture to the clipboard</source>
        <translation>Copia a imagem da vista do elemento para a área de transferência</translation>
    </message>
    <message>
        <source>Copy &amp;Reference View</source>
        <translation>Copiar vista de re&amp;ferência</translation>
    </message>
    <message>
        <source>Copies the reference view's picture to the clipboard</source>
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
        <source>Puts the clipboard's picture into the reference view, fitted to the reference square</source>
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
        <source>A table of the element's nodes in centred coordinates, to type them exactly</source>
        <translation>Uma tabela dos nós do elemento em coordenadas centradas, para digitá-los com exatidão</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformar</translation>
    </message>
    <message>
        <source>Carries the reference square onto the element the element view shows, or its mesh's layout onto the mesh</source>
        <translation>Leva o quadrado de referência ao elemento da vista do elemento, ou o leiaute de uma malha à malha</translation>
    </message>
    <message>
        <source>New &amp;Mesh…</source>
        <translation>Nova &amp;malha…</translation>
    </message>
    <message>
        <source>Clears the element view and shows a mesh of columns × rows elements of one kind over the reference square's cells</source>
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
        <source>Nodes at the selected node's place, or the pointer's node's, become one node again</source>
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
        <source>The mesh's study: the material, each kind's formulation, the load case, how the solution is drawn, and every formulation's figure in a table to copy</source>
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
        <source>Draws the Gauss rule's points: dots on the reference square, and on the element disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>Desenha os pontos da regra de Gauss: pontos no quadrado de referência, e no elemento discos de área peso × |det J|, vermelhos onde det J &lt; 0</translation>
    </message>
    <message>
        <source>&amp;Continuous Picture</source>
        <translation>Imagem &amp;contínua</translation>
    </message>
    <message>
        <source>Covers the element with the reference picture as the map carries it, each pixel from its preimage, without the dots' holes</source>
        <translation>Cobre o elemento com a imagem de referência como o mapeamento a leva, cada pixel a partir de sua pré-imagem, sem os furos dos pontos</translation>
    </message>
    <message>
        <source>&amp;Element Numbers</source>
        <translation>Números dos &amp;elementos</translation>
    </message>
    <message>
        <source>Numbers each element of a mesh at its middle, beside the nodes' numbers</source>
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
        <source>N, their derivatives, J, det J, J's inverse and B at the point under the pointer or pinned</source>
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
        <source>The program's version and licence</source>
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
        <source>Plots one node's shape function over both views, with contour lines at every 0.25</source>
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
        <source>Which of Verdict's measures Mesh Quality colours the elements by</source>
        <translation>Por qual das medidas do Verdict a qualidade da malha colore os elementos</translation>
    </message>
    <message>
        <source>Colours each element by its %1, as VTK's vtkMeshQuality computes it</source>
        <translation>Colore cada elemento pela sua %1, como o vtkMeshQuality do VTK a calcula</translation>
    </message>
    <message>
        <source>About Isoparametric</source>
        <translation>Sobre o Isoparametric</translation>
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
        <source>Each node's centred coordinates in device pixels, y up; type whole numbers inside the view</source>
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
        <source>QM6 (incompatible modes, Taylor's correction)</source>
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
        <source>Cook's shear load</source>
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
        <source>Young's modulus</source>
        <translation>Módulo de Young</translation>
    </message>
    <message>
        <source>E, in the model's units of force over length squared</source>
        <translation>E, nas unidades do modelo: força por comprimento ao quadrado</translation>
    </message>
    <message>
        <source>Poisson's ratio</source>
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
        <source>t, in the model's units of length</source>
        <translation>t, na unidade de comprimento do modelo</translation>
    </message>
    <message>
        <source>Four-node formulation</source>
        <translation>Formulação de quatro nós</translation>
    </message>
    <message>
        <source>How the four-node elements' stiffness is formed</source>
        <translation>Como a rigidez dos elementos de quatro nós é formada</translation>
    </message>
    <message>
        <source>Eight-node rule</source>
        <translation>Regra de oito nós</translation>
    </message>
    <message>
        <source>The Gauss rule of the eight-node elements' stiffness</source>
        <translation>A regra de Gauss da rigidez dos elementos de oito nós</translation>
    </message>
    <message>
        <source>Nine-node rule</source>
        <translation>Regra de nove nós</translation>
    </message>
    <message>
        <source>The Gauss rule of the nine-node elements' stiffness</source>
        <translation>A regra de Gauss da rigidez dos elementos de nove nós</translation>
    </message>
    <message>
        <source>Load case</source>
        <translation>Caso de carga</translation>
    </message>
    <message>
        <source>The patch test's displacements on the boundary, or the "clamped" set held and the "loaded" set's edges loaded</source>
        <translation>Os deslocamentos do patch test na borda, ou o conjunto "clamped" preso e as arestas do conjunto "loaded" carregadas</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultante</translation>
    </message>
    <message>
        <source>The load's total force, or for the end moment its moment</source>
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
        <source>How many times as large the displacements are drawn; automatic draws the largest a tenth of the mesh's size</source>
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
        <source>Each Gauss point's stress over the part of its element nearest it, the elements' stresses averaged at each node, or recovered at each node from the Gauss points round it</source>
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
        <source>Solves the load case once for each formulation of the mesh's kinds and tables the figures</source>
        <translation>Resolve o caso de carga uma vez para cada formulação dos tipos de elemento da malha e tabula os valores</translation>
    </message>
    <message>
        <source>Figures of every formulation</source>
        <translation>Valores de cada formulação</translation>
    </message>
    <message>
        <source>The load case's figure for each formulation of the mesh's kinds</source>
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
        <source>What the study's window cannot show, and why</source>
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
        <source>&amp;Poisson's ratio ν:</source>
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
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>What to do in the program</source>
        <translation>O que fazer no programa</translation>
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
        <source>Puts the program in the step's starting state, as one step Undo takes back</source>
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
        <source>How many times the view's device pixels a PNG has, and the pictures inside an SVG or a PDF</source>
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
        <source>Each node's shape function and its derivatives at the point, and their sums</source>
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
        <source>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: rows by ξ and η, as textbooks write it. det J in device pixels², and as a ratio to the identity map's (stretched by).</source>
        <translation>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: linhas por ξ e η, como os livros a escrevem. det J em pixels² do dispositivo, e como razão para o do mapeamento identidade (esticado por).</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Convenção</translation>
    </message>
    <message>
        <source>How J is laid out, and what det J's ratio means</source>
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
        <source>The quantities at a point, or the element's quality</source>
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
        <source>The Verdict measures see only the four corners, nodes 1 to 4; all but distortion, which looks at det J at every node and Gauss point, miss a misplaced midside or centre node. Element &gt; Ready-made &gt; Eight-node &gt; “Midside node past the quarter point” passes every corner measure, yet the element folds near node 1: distortion, the Jacobian ratio at the nodes and det J's smallest show it. The Jacobian ratio is the largest |det J| over the smallest at the corners (and the middle for eight and nine nodes), or at the Gauss points of the element's full rule; it is negative where det J changes sign among them. det J's smallest and largest hold over the whole square. Area, jacobian and det J are in px², angles in degrees, the rest without a unit.</source>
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
        <source>A line a measure: its name, value (17 significant digits), the acceptable range's two ends, ok or out</source>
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
        <source>On a mesh: each element's Verdict measures, a row an element, then the smallest and the largest of each</source>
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
        <source>Young's modulus E</source>
        <translation>Módulo de Young E</translation>
    </message>
    <message>
        <source>Young's modulus, in any unit: K scales with it</source>
        <translation>Módulo de Young, em qualquer unidade: K escala com ele</translation>
    </message>
    <message>
        <source>Poisson's ratio ν</source>
        <translation>Coeficiente de Poisson ν</translation>
    </message>
    <message>
        <source>Poisson's ratio, below 0.5 for plane stress</source>
        <translation>Coeficiente de Poisson, abaixo de 0.5 no estado plano de tensão</translation>
    </message>
    <message>
        <source>The element's thickness: K scales with it</source>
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
        <source>The element's area by the rule, the sum of weight times det J, and exactly from its boundary</source>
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
        <source>K's eigenvalues, ascending; those below 1e-10 of the largest are zero-energy modes</source>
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