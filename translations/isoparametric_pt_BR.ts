<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
</TS>
