<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>显示等参四边形单元（四节点、八节点或九节点）的形函数如何映射参考正方形，
用棋盘格或一幅图片。

  FILE                  一幅图片（PNG、JPEG、GIF、WebP、SVG、BMP、TIFF、ICO、WMF、EMF）或一个单元文件
  --export OUT          按程序打开单元文件后的样子写出一个视图，不需要显示器：
                        按 OUT 的扩展名写成 PNG、SVG 或 PDF；做不到时以 1 退出
  --scale N             与 --export 同用：视图设备像素的 1、2、4 或 8 倍（默认 1）
  --view element|reference
                        与 --export 同用：哪个视图（默认 element）
  --no-scales           与 --export 同用：不带已开启辅助显示的色标和图例，
                        否则它们显示在视图旁
  --report OUT.json     不需要显示器，求解单元文件中网格的算例，写出每个节点的位移、
                        每个高斯点的应力和载荷工况的结果；
                        做不到时以 1 退出并说明原因
  -h, --help            本说明
  --version             版本和许可证
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Four-node element</source>
        <translation>四节点单元</translation>
    </message>
    <message>
        <source>Eight-node element</source>
        <translation>八节点单元</translation>
    </message>
    <message>
        <source>Nine-node element</source>
        <translation>九节点单元</translation>
    </message>
    <message>
        <source>four-node element</source>
        <translation>四节点单元</translation>
    </message>
    <message>
        <source>eight-node element</source>
        <translation>八节点单元</translation>
    </message>
    <message>
        <source>nine-node element</source>
        <translation>九节点单元</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Transform the four-node element</source>
        <translation>映射四节点单元</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>把参考正方形映射到四节点单元上</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>把一幅 BMP、ICO、WMF、EMF 或 TIFF 图片按原尺寸放入参考视图</translation>
    </message>
    <message>
        <source>Transform the eight-node element</source>
        <translation>映射八节点单元</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element and outlines it in red</source>
        <translation>把参考正方形映射到八节点单元上，并用红线勾出其轮廓</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary, corner, midside, corner, ...</source>
        <translation>开始一个八节点单元：沿边界依次点击它的八个节点，角点、边中点、角点……</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>开始一个四节点单元：点击它的四个角点</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>在参考视图中画出红蓝棋盘格</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>雅可比</translation>
    </message>
    <message>
        <source>Shades det J over the element: pale where it is small, green where it is largest, striped where it is 0 or less</source>
        <translation>在单元上用明暗表示 det J：小处浅，最大处绿，为 0 或负处画条纹</translation>
    </message>
    <message>
        <source>ξ, η lines</source>
        <translation>ξ、η 线</translation>
    </message>
    <message>
        <source>Draws the images of the lines ξ = -1, -0.8, ..., 1 and η = -1, -0.8, ..., 1 on the element</source>
        <translation>在单元上画出直线 ξ = -1, -0.8, ..., 1 和 η = -1, -0.8, ..., 1 的像</translation>
    </message>
    <message>
        <source>Node numbers</source>
        <translation>节点编号</translation>
    </message>
    <message>
        <source>Numbers the nodes on the element, and on the reference square where each click goes</source>
        <translation>在单元上为节点编号，并在参考正方形上标出每次点击放置的位置</translation>
    </message>
    <message>
        <source>Live transform</source>
        <translation>实时变换</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>拖动节点时，图像随之变化</translation>
    </message>
    <message>
        <source>Reference view</source>
        <translation>参考视图</translation>
    </message>
    <message>
        <source>The reference square: its middle 200 device pixels are ξ, η from -1 to 1</source>
        <translation>参考正方形：中间 200 个设备像素对应 ξ、η 从 -1 到 1</translation>
    </message>
    <message>
        <source>Element view</source>
        <translation>单元视图</translation>
    </message>
    <message>
        <source>The element: click its nodes here, and drag them once all are placed</source>
        <translation>单元：在这里点击放置节点，全部放好后可以拖动</translation>
    </message>
    <message>
        <source>Shape function colour scale, reference view</source>
        <translation>形函数色标，参考视图</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the reference view stand for</source>
        <translation>参考视图上形函数图的各颜色代表什么</translation>
    </message>
    <message>
        <source>Jacobian colour scale</source>
        <translation>雅可比色标</translation>
    </message>
    <message>
        <source>What the colours of the Jacobian shading stand for, in px²</source>
        <translation>雅可比明暗图的各颜色代表什么，单位 px²</translation>
    </message>
    <message>
        <source>Mesh quality colour scale</source>
        <translation>网格质量色标</translation>
    </message>
    <message>
        <source>What the colours of Mesh Quality stand for: the chosen measure, from the worst element&apos;s to the best&apos;s</source>
        <translation>网格质量的各颜色代表什么：所选指标，从最差单元的值到最好单元的值</translation>
    </message>
    <message>
        <source>Stress colour scale</source>
        <translation>应力色标</translation>
    </message>
    <message>
        <source>What the colours of the solution&apos;s stress field stand for, in the model&apos;s units of stress</source>
        <translation>解的应力场的各颜色代表什么，单位为模型的应力单位</translation>
    </message>
    <message>
        <source>Shape function colour scale, element view</source>
        <translation>形函数色标，单元视图</translation>
    </message>
    <message>
        <source>What the colours of the shape-function plot on the element view stand for</source>
        <translation>单元视图上形函数图的各颜色代表什么</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>What the pointer is over, what the next click places, and whether the element is valid</source>
        <translation>指针所在之处、下一次点击放置什么，以及单元是否有效</translation>
    </message>
    <message>
        <source>Legends</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>What Jacobian at Pointer, Gauss Points and a mode shown draw over the views, while they are on</source>
        <translation>指针处的 J、高斯点和所示模态开启时在视图上画出的内容</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>at</source>
        <translation>位于</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>节点 %1</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>总和</translation>
    </message>
    <message>
        <source>J, row ξ</source>
        <translation>J，ξ 行</translation>
    </message>
    <message>
        <source>J, row η</source>
        <translation>J，η 行</translation>
    </message>
    <message>
        <source>det J (px², ratio)</source>
        <translation>det J（px²，比值）</translation>
    </message>
    <message>
        <source>J⁻¹, row 1</source>
        <translation>J⁻¹，第 1 行</translation>
    </message>
    <message>
        <source>J⁻¹, row 2</source>
        <translation>J⁻¹，第 2 行</translation>
    </message>
    <message>
        <source>det J = 0: J has no inverse here</source>
        <translation>det J = 0：J 在此处不可逆</translation>
    </message>
    <message>
        <source>Preimage %1 of %2: (ξ, η) = (%3, %4)</source>
        <translation>原像 %1 / %2：(ξ, η) = (%3, %4)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>out</source>
        <translation>超出</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>单元 %1</translation>
    </message>
    <message>
        <source>smallest</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>largest</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>权重</translation>
    </message>
    <message>
        <source>det J (px²)</source>
        <translation>det J（px²）</translation>
    </message>
    <message>
        <source>point %1</source>
        <translation>点 %1</translation>
    </message>
    <message>
        <source>det J is 0 at a Gauss point: B, and so K, does not exist there</source>
        <translation>det J 在某个高斯点处为 0：那里 B 不存在，因而 K 也不存在</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions, %2 spurious)</source>
        <translation>零能模式：%1 个（3 个为刚体运动，%2 个为伪模式）</translation>
    </message>
    <message>
        <source>Zero-energy modes: %1 (3 are rigid-body motions)</source>
        <translation>零能模式：%1 个（3 个为刚体运动）</translation>
    </message>
    <message>
        <source>No complete element yet: the inspector follows the element the element view shows</source>
        <translation>尚无完整的单元：检查器跟随单元视图所示的单元</translation>
    </message>
    <message>
        <source>Pinned (P or Escape unpins)</source>
        <translation>已固定（按 P 或 Esc 取消）</translation>
    </message>
    <message>
        <source>The pointer is on the reference view outside the square</source>
        <translation>指针在参考视图中，位于正方形之外</translation>
    </message>
    <message>
        <source>Under the pointer: reference view, pixel (%1, %2)</source>
        <translation>指针下：参考视图，像素 (%1, %2)</translation>
    </message>
    <message>
        <source>The pointer is on the element view outside the element</source>
        <translation>指针在单元视图中，位于单元之外</translation>
    </message>
    <message>
        <source>Under the pointer: element view, pixel (%1, %2)</source>
        <translation>指针下：单元视图，像素 (%1, %2)</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>指向任一视图，或用 P 固定一个点</translation>
    </message>
    <message>
        <source>Element %1 of %2. %3</source>
        <translation>单元 %1 / %2。%3</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a four-node element the rule gives the exact area from %4 × %4 points on, since det J is linear in each of ξ and η.</source>
        <translation>%1 × %1 积分规则给出的面积：%2 px²；由边界得到的精确面积：%3 px²。对四节点单元，从 %4 × %4 个点起该规则即给出精确面积，因为 det J 对 ξ 和 η 各自是线性的。</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For an eight-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>%1 × %1 积分规则给出的面积：%2 px²；由边界得到的精确面积：%3 px²。对八节点单元，从 %4 × %4 个点起该规则即给出精确面积，因为 det J 对 ξ 和 η 各自至多是三次的。</translation>
    </message>
    <message>
        <source>Area by the %1 × %1 rule: %2 px²; exact, from the boundary: %3 px². For a nine-node element the rule gives the exact area from %4 × %4 points on, since det J is at most cubic in each of ξ and η.</source>
        <translation>%1 × %1 积分规则给出的面积：%2 px²；由边界得到的精确面积：%3 px²。对九节点单元，从 %4 × %4 个点起该规则即给出精确面积，因为 det J 对 ξ 和 η 各自至多是三次的。</translation>
    </message>
</context>
<context>
    <name>Legends</name>
    <message>
        <source>Jacobian at Pointer: orange, a step of 0.2 in ξ: 0.2 (∂x/∂ξ, ∂y/∂ξ); green, in η: 0.2 (∂x/∂η, ∂y/∂η); the ellipse: the circle of radius 0.2 round (ξ, η)</source>
        <translation>指针处的 J：橙色为 ξ 方向 0.2 的步长：0.2 (∂x/∂ξ, ∂y/∂ξ)；绿色为 η 方向：0.2 (∂x/∂η, ∂y/∂η)；椭圆：绕 (ξ, η) 半径为 0.2 的圆</translation>
    </message>
    <message>
        <source>Gauss points, %1 × %1: dots on the reference square; on the element, disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>高斯点，%1 × %1：参考正方形上为圆点；单元上为面积等于 权重 × |det J| 的圆盘，det J &lt; 0 处为红色</translation>
    </message>
    <message>
        <source>Mode %1 of K: the element displaced by its eigenvector, exaggerated, with its lines ξ = 0 and η = 0 dashed</source>
        <translation>K 的模式 %1：单元按其特征向量位移并放大显示，其 ξ = 0 与 η = 0 线为虚线</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open Picture…</source>
        <translation>打开图片(&amp;O)…</translation>
    </message>
    <message>
        <source>Puts a PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF or EMF picture into the reference view, fitted to the reference square</source>
        <translation>把一幅 PNG、JPEG、GIF、WebP、SVG、BMP、TIFF、ICO、WMF 或 EMF 图片放入参考视图，缩放到参考正方形</translation>
    </message>
    <message>
        <source>Open &amp;Element…</source>
        <translation>打开单元(&amp;E)…</translation>
    </message>
    <message>
        <source>Opens an element file: the element, the reference pattern and the aids as they were saved</source>
        <translation>打开单元文件：按保存时的样子恢复单元、参考图案和辅助显示</translation>
    </message>
    <message>
        <source>&amp;Save Element</source>
        <translation>保存单元(&amp;S)</translation>
    </message>
    <message>
        <source>Saves the element, the reference pattern and the aids to the element file (asks for a name the first time)</source>
        <translation>把单元、参考图案和辅助显示保存到单元文件（第一次会询问文件名）</translation>
    </message>
    <message>
        <source>Save Element &amp;As…</source>
        <translation>单元另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>Saves the element to an element file of a new name</source>
        <translation>把单元保存到一个新名字的单元文件</translation>
    </message>
    <message>
        <source>Open &amp;Lesson…</source>
        <translation>打开课程(&amp;L)…</translation>
    </message>
    <message>
        <source>Opens a lesson file, a teacher&apos;s own or one installed, in the lessons&apos; window</source>
        <translation>在课程窗口中打开一个课程文件，可以是教师自己写的或已安装的</translation>
    </message>
    <message>
        <source>E&amp;xport Element View…</source>
        <translation>导出单元视图(&amp;X)…</translation>
    </message>
    <message>
        <source>Writes the element view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>按屏幕所示写出单元视图，包括辅助显示：PNG 像素，或辅助显示为矢量的 SVG 或 PDF</translation>
    </message>
    <message>
        <source>Export &amp;Reference View…</source>
        <translation>导出参考视图(&amp;R)…</translation>
    </message>
    <message>
        <source>Writes the reference view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors</source>
        <translation>按屏幕所示写出参考视图，包括辅助显示：PNG 像素，或辅助显示为矢量的 SVG 或 PDF</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>关闭程序</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Takes back the last step: a command, a press, a whole drag, a nudge, typed coordinates, a ready-made element or a picture</source>
        <translation>撤销上一步：一个命令、一次点击、一次完整的拖动、一次微移、输入的坐标、一个现成单元或一幅图片</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Does again the step that Undo took back</source>
        <translation>重做被撤销的那一步</translation>
    </message>
    <message>
        <source>&amp;Copy Element View</source>
        <translation>复制单元视图(&amp;C)</translation>
    </message>
    <message>
        <source>Copies the element view&apos;s picture to the clipboard</source>
        <translation>把单元视图的图片复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy &amp;Reference View</source>
        <translation>复制参考视图(&amp;F)</translation>
    </message>
    <message>
        <source>Copies the reference view&apos;s picture to the clipboard</source>
        <translation>把参考视图的图片复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy Element View as &amp;Shown</source>
        <translation>按所示复制单元视图(&amp;S)</translation>
    </message>
    <message>
        <source>Copies the element view as the screen shows it, aids included, as an export to PNG writes it</source>
        <translation>按屏幕所示复制单元视图，包括辅助显示，与导出为 PNG 相同</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Puts the clipboard&apos;s picture into the reference view, fitted to the reference square</source>
        <translation>把剪贴板中的图片放入参考视图，缩放到参考正方形</translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation>单元(&amp;L)</translation>
    </message>
    <message>
        <source>Paints the red and blue checkerboard into the reference view</source>
        <translation>在参考视图中画出红蓝棋盘格</translation>
    </message>
    <message>
        <source>Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size</source>
        <translation>把一幅 BMP、ICO、WMF、EMF 或 TIFF 图片按原尺寸放入参考视图</translation>
    </message>
    <message>
        <source>Starts a four-node element: click its four corners</source>
        <translation>开始一个四节点单元：点击它的四个角点</translation>
    </message>
    <message>
        <source>Starts an eight-node element: click its eight nodes round the boundary</source>
        <translation>开始一个八节点单元：沿边界点击它的八个节点</translation>
    </message>
    <message>
        <source>Starts a nine-node element: click its eight nodes round the boundary, then the centre node</source>
        <translation>开始一个九节点单元：沿边界点击它的八个节点，再点击中心节点</translation>
    </message>
    <message>
        <source>Transform Four-Node Element</source>
        <translation>映射四节点单元</translation>
    </message>
    <message>
        <source>Carries the reference square onto the four-node element</source>
        <translation>把参考正方形映射到四节点单元上</translation>
    </message>
    <message>
        <source>Transform Eight-Node Element</source>
        <translation>映射八节点单元</translation>
    </message>
    <message>
        <source>Carries the reference square onto the eight-node element</source>
        <translation>把参考正方形映射到八节点单元上</translation>
    </message>
    <message>
        <source>Transform Nine-Node Element</source>
        <translation>映射九节点单元</translation>
    </message>
    <message>
        <source>Carries the reference square onto the nine-node element</source>
        <translation>把参考正方形映射到九节点单元上</translation>
    </message>
    <message>
        <source>Node &amp;Coordinates…</source>
        <translation>节点坐标(&amp;C)…</translation>
    </message>
    <message>
        <source>A table of the element&apos;s nodes in centred coordinates, to type them exactly</source>
        <translation>以中心坐标列出单元的节点，便于精确输入</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>映射(&amp;T)</translation>
    </message>
    <message>
        <source>Carries the reference square onto the element the element view shows, or its mesh&apos;s layout onto the mesh</source>
        <translation>把参考正方形映射到单元视图所示的单元上，或把网格的布局映射到网格上</translation>
    </message>
    <message>
        <source>New &amp;Mesh…</source>
        <translation>新建网格(&amp;M)…</translation>
    </message>
    <message>
        <source>Clears the element view and shows a mesh of columns × rows elements of one kind over the reference square&apos;s cells</source>
        <translation>清空单元视图，在参考正方形的格子上显示一个由列 × 行个同类单元组成的网格</translation>
    </message>
    <message>
        <source>S&amp;plit Node</source>
        <translation>拆分节点(&amp;P)</translation>
    </message>
    <message>
        <source>The selected node, or the one under the pointer, becomes one node per element that held it: drag one to open a crack</source>
        <translation>所选节点或指针下的节点变成每个包含它的单元各有一个节点：拖动其中一个即可裂开</translation>
    </message>
    <message>
        <source>&amp;Join Nodes</source>
        <translation>合并节点(&amp;J)</translation>
    </message>
    <message>
        <source>Nodes at the selected node&apos;s place, or the pointer&apos;s node&apos;s, become one node again</source>
        <translation>所选节点或指针下节点位置上的节点重新合并为一个节点</translation>
    </message>
    <message>
        <source>S&amp;olve Study</source>
        <translation>求解算例(&amp;O)</translation>
    </message>
    <message>
        <source>Solves plane elasticity on the mesh by its study and carries the picture onto the deformed mesh, exaggerated; the status line gives the figures</source>
        <translation>按网格的算例求解平面弹性问题，并把图像放大变形后画到变形网格上；状态栏给出结果数值</translation>
    </message>
    <message>
        <source>Stud&amp;y…</source>
        <translation>算例(&amp;Y)…</translation>
    </message>
    <message>
        <source>The mesh&apos;s study: the material, each kind&apos;s formulation, the load case, how the solution is drawn, and every formulation&apos;s figure in a table to copy</source>
        <translation>网格的算例：材料、各类单元的列式、载荷工况、解的画法，以及各列式的结果表格，可供复制</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Jacobian</source>
        <translation>雅可比(&amp;J)</translation>
    </message>
    <message>
        <source>Shades det J over the element</source>
        <translation>在单元上用明暗表示 det J</translation>
    </message>
    <message>
        <source>ξ, η &amp;Lines</source>
        <translation>ξ、η 线(&amp;L)</translation>
    </message>
    <message>
        <source>Draws the images of the natural coordinate lines on the element</source>
        <translation>在单元上画出自然坐标线的像</translation>
    </message>
    <message>
        <source>Node &amp;Numbers</source>
        <translation>节点编号(&amp;N)</translation>
    </message>
    <message>
        <source>Numbers the nodes on both views</source>
        <translation>在两个视图上为节点编号</translation>
    </message>
    <message>
        <source>Live &amp;Transform</source>
        <translation>实时变换(&amp;T)</translation>
    </message>
    <message>
        <source>While a node is dragged, the picture follows it</source>
        <translation>拖动节点时，图像随之变化</translation>
    </message>
    <message>
        <source>J&amp;acobian at Pointer</source>
        <translation>指针处的 J(&amp;A)</translation>
    </message>
    <message>
        <source>Draws J at the point under the pointer: its rows as arrows, and the ellipse a small circle of (ξ, η) maps to</source>
        <translation>在指针下的点画出 J：它的各行画成箭头，以及 (ξ, η) 周围小圆映射成的椭圆</translation>
    </message>
    <message>
        <source>&amp;Gauss Points</source>
        <translation>高斯点(&amp;G)</translation>
    </message>
    <message>
        <source>Draws the Gauss rule&apos;s points: dots on the reference square, and on the element disks of area weight × |det J|, red where det J &lt; 0</source>
        <translation>画出高斯积分点：参考正方形上的点，以及单元上面积为权重 × |det J| 的圆盘，det J &lt; 0 处为红色</translation>
    </message>
    <message>
        <source>&amp;Continuous Picture</source>
        <translation>连续图像(&amp;C)</translation>
    </message>
    <message>
        <source>Covers the element with the reference picture as the map carries it, each pixel from its preimage, without the dots&apos; holes</source>
        <translation>用映射后的参考图像覆盖单元，每个像素取自其原像，没有点阵的空隙</translation>
    </message>
    <message>
        <source>&amp;Element Numbers</source>
        <translation>单元编号(&amp;E)</translation>
    </message>
    <message>
        <source>Numbers each element of a mesh at its middle, beside the nodes&apos; numbers</source>
        <translation>在网格每个单元的中心标出单元编号，与节点编号并列</translation>
    </message>
    <message>
        <source>Mesh &amp;Quality</source>
        <translation>网格质量(&amp;Q)</translation>
    </message>
    <message>
        <source>Fills each element of a mesh in the colour of the chosen quality measure, in place of the Jacobian shading, and outlines the worst</source>
        <translation>按所选质量指标给网格的每个单元填色，代替雅可比明暗图，并勾出最差的单元</translation>
    </message>
    <message>
        <source>&amp;Inspector</source>
        <translation>检查器(&amp;I)</translation>
    </message>
    <message>
        <source>N, their derivatives, J, det J, J&apos;s inverse and B at the point under the pointer or pinned</source>
        <translation>指针下或固定的点处的 N 及其导数、J、det J、J 的逆和 B</translation>
    </message>
    <message>
        <source>&amp;Pin Point Under Pointer</source>
        <translation>固定指针下的点(&amp;P)</translation>
    </message>
    <message>
        <source>Pins the point under the pointer for the inspector, or unpins it (Escape unpins it too)</source>
        <translation>为检查器固定指针下的点，或取消固定（按 Escape 也可取消）</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Handbook</source>
        <translation>手册(&amp;H)</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>程序的用法、公式、快捷键和文件格式</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>课程(&amp;L)</translation>
    </message>
    <message>
        <source>Lessons of a few short steps each: set one up, do its task, and the program says when it is done and what it shows</source>
        <translation>由几个简短步骤组成的课程：准备一课，完成其中的任务，程序会告诉你何时完成以及说明了什么</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>程序的版本和许可证</translation>
    </message>
    <message>
        <source>&amp;Ready-made</source>
        <translation>现成单元(&amp;R)</translation>
    </message>
    <message>
        <source>Elements a lecture shows, placed exactly rather than clicked</source>
        <translation>课堂上展示的单元，精确放置而非点击</translation>
    </message>
    <message>
        <source>&amp;Four-node</source>
        <translation>四节点(&amp;F)</translation>
    </message>
    <message>
        <source>Ready-made four-node elements</source>
        <translation>现成的四节点单元</translation>
    </message>
    <message>
        <source>&amp;Eight-node</source>
        <translation>八节点(&amp;E)</translation>
    </message>
    <message>
        <source>Ready-made eight-node elements</source>
        <translation>现成的八节点单元</translation>
    </message>
    <message>
        <source>&amp;Nine-node</source>
        <translation>九节点(&amp;N)</translation>
    </message>
    <message>
        <source>Ready-made nine-node elements</source>
        <translation>现成的九节点单元</translation>
    </message>
    <message>
        <source>Places the element exactly: %1</source>
        <translation>精确放置单元：%1</translation>
    </message>
    <message>
        <source>&amp;Meshes</source>
        <translation>网格(&amp;M)</translation>
    </message>
    <message>
        <source>Meshes lectures and benchmarks use, scaled into the element view</source>
        <translation>课堂和基准算例所用的网格，缩放到单元视图</translation>
    </message>
    <message>
        <source>Shows the mesh %1, its reference layout its own shape on the reference square</source>
        <translation>显示网格 %1，其参考布局为它自身在参考正方形上的形状</translation>
    </message>
    <message>
        <source>Shape &amp;Function</source>
        <translation>形函数(&amp;F)</translation>
    </message>
    <message>
        <source>Plots one node&apos;s shape function over both views, with contour lines at every 0.25</source>
        <translation>在两个视图上画出一个节点的形函数，每隔 0.25 画一条等值线</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>Node &amp;%1</source>
        <translation>节点 &amp;%1</translation>
    </message>
    <message>
        <source>No shape-function plot</source>
        <translation>不画形函数</translation>
    </message>
    <message>
        <source>N%1 as colours, orange below 0 and purple above, with contours at every 0.25 and node %1 ringed</source>
        <translation>以颜色表示 N%1，小于 0 为橙色，大于 0 为紫色，每隔 0.25 一条等值线，并圈出节点 %1</translation>
    </message>
    <message>
        <source>&amp;Other Node…</source>
        <translation>其他节点(&amp;O)…</translation>
    </message>
    <message>
        <source>The global shape function of any node of the mesh, by its number</source>
        <translation>按编号画出网格中任意节点的全局形函数</translation>
    </message>
    <message>
        <source>Shape Function</source>
        <translation>形函数</translation>
    </message>
    <message>
        <source>Node of the mesh:</source>
        <translation>网格节点：</translation>
    </message>
    <message>
        <source>Quality &amp;Measure</source>
        <translation>质量指标(&amp;M)</translation>
    </message>
    <message>
        <source>Which of Verdict&apos;s measures Mesh Quality colours the elements by</source>
        <translation>网格质量按 Verdict 的哪一个指标给单元着色</translation>
    </message>
    <message>
        <source>Colours each element by its %1, as VTK&apos;s vtkMeshQuality computes it</source>
        <translation>按单元的 %1 着色，与 VTK 的 vtkMeshQuality 的计算相同</translation>
    </message>
    <message>
        <source>About Isoparametric</source>
        <translation>关于 Isoparametric</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The element was saved transformed; the transform needs a bitmap in the reference view</source>
        <translation>该单元保存时已变换；变换需要参考视图中有位图</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is in a format Open Picture does not read (%1)</source>
        <translation>剪贴板中的图片格式无法由 打开图片 读取（%1）</translation>
    </message>
    <message>
        <source>The clipboard holds no picture to paste</source>
        <translation>剪贴板中没有可粘贴的图片</translation>
    </message>
    <message>
        <source>No element to transform yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>尚无可变换的单元：请用 Draw 4 NodePoly、Draw 8 NodePoly 或 Draw 9 NodePoly 开始一个</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Copied the element view as shown</source>
        <translation>已按显示内容复制单元视图</translation>
    </message>
    <message>
        <source>The reference view holds no bitmap to copy</source>
        <translation>参考视图中没有可复制的位图</translation>
    </message>
    <message>
        <source>The element view holds no bitmap to copy</source>
        <translation>单元视图中没有可复制的位图</translation>
    </message>
    <message>
        <source>Copied the reference view</source>
        <translation>已复制参考视图</translation>
    </message>
    <message>
        <source>Copied the element view</source>
        <translation>已复制单元视图</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>已导出 %1</translation>
    </message>
    <message>
        <source>No element yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>尚无单元：请用 Draw 4 NodePoly、Draw 8 NodePoly 或 Draw 9 NodePoly 开始一个</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>%1: set up</source>
        <translation>%1：已设置</translation>
    </message>
    <message>
        <source>No element to save yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly</source>
        <translation>尚无可保存的单元：请用 Draw 4 NodePoly、Draw 8 NodePoly 或 Draw 9 NodePoly 开始一个</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>No node to split: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>没有可拆分的节点：请在网格上用 [ 或 ] 选择一个，或指向它（单元 &gt; 新建网格）</translation>
    </message>
    <message>
        <source>Node %1 belongs to one element only: there is nothing to split</source>
        <translation>节点 %1 只属于一个单元：没有可拆分的</translation>
    </message>
    <message>
        <source>Node %1 is split into %2 nodes, one for each element that held it: drag one to open a crack</source>
        <translation>节点 %1 已拆分为 %2 个节点，每个包含它的单元各一个：拖动其中一个即可张开裂纹</translation>
    </message>
    <message>
        <source>No node to join: select one with [ or ], or point at it, on a mesh (Element &gt; New Mesh)</source>
        <translation>没有可合并的节点：请在网格上用 [ 或 ] 选择一个，或指向它（单元 &gt; 新建网格）</translation>
    </message>
    <message>
        <source>No other node lies at node %1&apos;s place: there is nothing to join</source>
        <translation>没有其他节点位于节点 %1 处：没有可合并的</translation>
    </message>
    <message>
        <source>%1 nodes at one place are one node again</source>
        <translation>同一位置的 %1 个节点重新合为一个节点</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>已求解</translation>
    </message>
    <message>
        <source>%1: the patch test&apos;s largest stress error is %2</source>
        <translation>%1：分片试验的最大应力误差为 %2</translation>
    </message>
    <message>
        <source>%1: at the middle of the loaded edge u = %2, v = %3</source>
        <translation>%1：受载边中点处 u = %2，v = %3</translation>
    </message>
    <message>
        <source>%1 (%2 of the published value)</source>
        <translation>%1（为公开值的 %2）</translation>
    </message>
    <message>
        <source>%1; strain energy %2, the supports&apos; forces (%3, %4)</source>
        <translation>%1；应变能 %2，支座反力 (%3, %4)</translation>
    </message>
    <message>
        <source>%1; drawn %2 times as large</source>
        <translation>%1；放大 %2 倍绘制</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave 1 motion that takes no energy</source>
        <translation>该方程组无法求解：支座留下 1 个不耗能的运动</translation>
    </message>
    <message>
        <source>The system cannot be solved: the supports leave %1 motions that take no energy</source>
        <translation>该方程组无法求解：支座留下 %1 个不耗能的运动</translation>
    </message>
    <message>
        <source>%1; the picture shows one of them</source>
        <translation>%1；图中显示其中之一</translation>
    </message>
    <message>
        <source>The study cannot be posed: %1</source>
        <translation>无法建立该研究：%1</translation>
    </message>
    <message>
        <source>No mesh to solve: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>没有可求解的网格：请用 单元 &gt; 新建网格 或 单元 &gt; 现成单元 &gt; 网格 生成一个</translation>
    </message>
    <message>
        <source>The mesh was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>该网格保存于 %1 x %2 的视图中：其节点已缩放到当前 %3 x %4 的视图</translation>
    </message>
    <message>
        <source>The element was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one</source>
        <translation>该单元保存于 %1 x %2 的视图中：其节点已缩放到当前 %3 x %4 的视图</translation>
    </message>
    <message>
        <source>%1 × %2 four-node elements</source>
        <translation>%1 × %2 个四节点单元</translation>
    </message>
    <message>
        <source>%1 × %2 eight-node elements</source>
        <translation>%1 × %2 个八节点单元</translation>
    </message>
    <message>
        <source>%1 × %2 nine-node elements</source>
        <translation>%1 × %2 个九节点单元</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
    <message>
        <source>At scale %1 the view would be %2 × %3 pixels (%4 MB), more than the %5 MB an export may take</source>
        <translation>按 %1 倍缩放，视图将为 %2 × %3 像素（%4 MB），超过导出所允许的 %5 MB</translation>
    </message>
    <message>
        <source>At scale %1 the ξ, η lines of its %2 elements would take %3 megapixels of drawing, more than the %4 an export may take</source>
        <translation>按 %1 倍缩放，其 %2 个单元的 ξ、η 线需要绘制 %3 兆像素，超过导出所允许的 %4</translation>
    </message>
    <message>
        <source>There is not enough memory for this: nothing was changed</source>
        <translation>内存不足，无法完成此操作：未做任何更改</translation>
    </message>
    <message>
        <source>%1. Note: %2</source>
        <translation>%1。注意：%2</translation>
    </message>
</context>
<context>
    <name>ReadyMade</name>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Rectangle 2 : 1</source>
        <translation>矩形 2 : 1</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>平行四边形</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>梯形</translation>
    </message>
    <message>
        <source>General quadrilateral</source>
        <translation>一般四边形</translation>
    </message>
    <message>
        <source>Concave: corner 3 pushed in</source>
        <translation>凹形：角点 3 向内推入</translation>
    </message>
    <message>
        <source>Bow-tie: nodes 3 and 4 swapped</source>
        <translation>蝴蝶结形：节点 3 与 4 互换</translation>
    </message>
    <message>
        <source>Mirrored: placed clockwise</source>
        <translation>镜像：按顺时针放置</translation>
    </message>
    <message>
        <source>Quarter ring</source>
        <translation>四分之一圆环</translation>
    </message>
    <message>
        <source>Bulging side</source>
        <translation>外凸的边</translation>
    </message>
    <message>
        <source>Quarter-point (crack tip at node 1)</source>
        <translation>四分之一点（裂尖位于节点 1）</translation>
    </message>
    <message>
        <source>Midside node past the quarter point</source>
        <translation>边中节点越过四分之一点</translation>
    </message>
    <message>
        <source>Centre node moved</source>
        <translation>中心节点已移动</translation>
    </message>
    <message>
        <source>Quarter annulus, eight-node</source>
        <translation>四分之一圆环域，八节点</translation>
    </message>
    <message>
        <source>Four-node beside eight-node</source>
        <translation>四节点与八节点相邻</translation>
    </message>
    <message>
        <source>Pian–Sumihara beam</source>
        <translation>Pian–Sumihara 梁</translation>
    </message>
    <message>
        <source>2 × 2 four-node</source>
        <translation>2 × 2 四节点</translation>
    </message>
    <message>
        <source>2 × 2 eight-node</source>
        <translation>2 × 2 八节点</translation>
    </message>
    <message>
        <source>2 × 2 nine-node</source>
        <translation>2 × 2 九节点</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, four-node</source>
        <translation>MacNeal–Harder 分片，四节点</translation>
    </message>
    <message>
        <source>MacNeal–Harder patch, eight-node</source>
        <translation>MacNeal–Harder 分片，八节点</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 four-node</source>
        <translation>Cook 膜，4 × 4 四节点</translation>
    </message>
    <message>
        <source>Cook&apos;s membrane, 4 × 4 nine-node</source>
        <translation>Cook 膜，4 × 4 九节点</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, regular</source>
        <translation>MacNeal–Harder 梁，规则</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, trapezoidal</source>
        <translation>MacNeal–Harder 梁，梯形</translation>
    </message>
    <message>
        <source>MacNeal–Harder beam, parallelogram</source>
        <translation>MacNeal–Harder 梁，平行四边形</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>0 or less</source>
        <translation>0 或更小</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 从 %2 到 %3</translation>
    </message>
    <message>
        <source>%1, marked at %2</source>
        <translation>%1，刻度位于 %2</translation>
    </message>
    <message>
        <source>%1; stripes: %2</source>
        <translation>%1；条纹：%2</translation>
    </message>
    <message>
        <source>%1; the pinned point: %2</source>
        <translation>%1；固定点：%2</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Pixel (%1, %2), centred (%3, %4)</source>
        <translation>像素 (%1, %2)，居中坐标 (%3, %4)</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>角点</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>midside</source>
        <translation>边中点</translation>
    </message>
    <message>
        <source>%1: outside the element</source>
        <translation>%1：位于单元之外</translation>
    </message>
    <message>
        <source>%1: the element collapses here, many (ξ, η) map to this point</source>
        <translation>%1：单元在此处坍缩，许多 (ξ, η) 映射到此点</translation>
    </message>
    <message>
        <source>%1: outside the reference square</source>
        <translation>%1：位于参考正方形之外</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2</source>
        <translation>%1：(ξ, η) = %2</translation>
    </message>
    <message>
        <source>%1: node %2 of %3, %4 (ξ, η) = %5</source>
        <translation>%1：节点 %2 / %3，%4 (ξ, η) = %5</translation>
    </message>
    <message>
        <source>%1: press %2 of %3, node %4, %5 (ξ, η) = %6</source>
        <translation>%1：第 %2 / %3 次点击，节点 %4，%5 (ξ, η) = %6</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5, ratio %6)</source>
        <translation>%1 有效：det J 从 %2 到 %3 px²（拉伸 %4 到 %5，比值 %6）</translation>
    </message>
    <message>
        <source>Node %1 at centred (%2, %3). %4</source>
        <translation>节点 %1 位于居中坐标 (%2, %3)。%4</translation>
    </message>
    <message>
        <source>%1. No live transform: the reference view holds a picture that is not a bitmap</source>
        <translation>%1。无实时变换：参考视图中的图片不是位图</translation>
    </message>
    <message>
        <source>the edge from node %1 to node %2 has a midside node, %3, in one of its elements only</source>
        <translation>从节点 %1 到节点 %2 的边仅在其一个单元中有边中节点 %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>nodes %1 lie at one place but are not one node</source>
        <translation>节点 %1 位于同一处，但不是同一个节点</translation>
    </message>
    <message>
        <source>Mesh of 1 element</source>
        <translation>含 1 个单元的网格</translation>
    </message>
    <message>
        <source>Mesh of %1 elements</source>
        <translation>含 %1 个单元的网格</translation>
    </message>
    <message>
        <source>element %1 (%2)</source>
        <translation>单元 %1（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 is valid: det J from %2 to %3 px² (stretched by %4 to %5)</source>
        <translation>%1 有效：det J 从 %2 到 %3 px²（拉伸 %4 到 %5）</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1（另有 %2 处）</translation>
    </message>
    <message>
        <source>%1: outside the mesh</source>
        <translation>%1：位于网格之外</translation>
    </message>
    <message>
        <source>%1: element %2 of %3%4</source>
        <translation>%1：单元 %2 / %3%4</translation>
    </message>
    <message>
        <source>Start with a pattern on the left: Draw Grid, or File &gt; Open Picture (Ctrl+O)</source>
        <translation>请先在左侧放一个图案：Draw Grid，或 文件 &gt; 打开图片（Ctrl+O）</translation>
    </message>
    <message>
        <source>Now place an element on the right: Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly, then click its nodes</source>
        <translation>现在在右侧放置一个单元：Draw 4 NodePoly、Draw 8 NodePoly 或 Draw 9 NodePoly，然后点击其节点</translation>
    </message>
    <message>
        <source>%1: (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1：(ξ, η) = %2，det J = %3 px²（拉伸 %4）</translation>
    </message>
    <message>
        <source>%1; and (ξ, η) = %2, det J = %3 px² (stretched by %4)</source>
        <translation>%1；以及 (ξ, η) = %2，det J = %3 px²（拉伸 %4）</translation>
    </message>
    <message>
        <source>%1 is valid</source>
        <translation>%1 有效</translation>
    </message>
    <message>
        <source>%1 is mirrored: det J &lt; 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)</source>
        <translation>%1 为镜像：det J 处处 &lt; 0（节点按顺时针放置；图案呈镜像）</translation>
    </message>
    <message>
        <source>%1 folds over itself: det J changes sign inside it</source>
        <translation>%1 自身折叠：det J 在其内部变号</translation>
    </message>
    <message>
        <source>%1 is degenerate: det J is 0 somewhere without changing sign</source>
        <translation>%1 退化：det J 在某处为 0 但不变号</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>formulation</source>
        <translation>列式</translation>
    </message>
    <message>
        <source>largest stress error</source>
        <translation>最大应力误差</translation>
    </message>
    <message>
        <source>v at the load point</source>
        <translation>加载点处的 v</translation>
    </message>
    <message>
        <source>ratio to the published value</source>
        <translation>与公开值之比</translation>
    </message>
    <message>
        <source>strain energy</source>
        <translation>应变能</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>完全 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>减缩 1 × 1</translation>
    </message>
    <message>
        <source>cannot be solved: 1 free mode</source>
        <translation>无法求解：1 个自由模式</translation>
    </message>
    <message>
        <source>det J is not positive inside an element</source>
        <translation>det J 在某个单元内部不为正</translation>
    </message>
    <message>
        <source>E is not a positive number</source>
        <translation>E 不是正数</translation>
    </message>
    <message>
        <source>the thickness is not a positive number</source>
        <translation>厚度不是正数</translation>
    </message>
    <message>
        <source>the length of a unit is not a positive number</source>
        <translation>单位长度不是正数</translation>
    </message>
    <message>
        <source>the mesh has no support: its set &quot;clamped&quot; is missing or empty</source>
        <translation>网格没有支座：其集合 &quot;clamped&quot; 缺失或为空</translation>
    </message>
    <message>
        <source>the load has nothing to act on: the set &quot;loaded&quot; holds no element&apos;s edge</source>
        <translation>载荷没有作用对象：集合 &quot;loaded&quot; 不含任何单元的边</translation>
    </message>
    <message>
        <source>the loaded edge has no height</source>
        <translation>受载边没有高度</translation>
    </message>
    <message>
        <source>four-node, %1</source>
        <translation>四节点，%1</translation>
    </message>
    <message>
        <source>eight-node, %1</source>
        <translation>八节点，%1</translation>
    </message>
    <message>
        <source>nine-node, %1</source>
        <translation>九节点，%1</translation>
    </message>
    <message>
        <source>cannot be solved: %1 free modes</source>
        <translation>无法求解：%1 个自由模式</translation>
    </message>
    <message>
        <source>element %1, the file&apos;s mesh.elements[%2], is degenerate, folded or mirrored: det J is not positive at its Gauss points</source>
        <translation>单元 %1（文件中的 mesh.elements[%2]）退化、折叠或镜像：det J 在其高斯点处不为正</translation>
    </message>
    <message>
        <source>the answer is not a finite number: the study&apos;s sizes are beyond what the solve carries</source>
        <translation>结果不是有限数：该研究的数值超出了求解所能承载的范围</translation>
    </message>
    <message>
        <source>E is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>E 不在 1e-30 与 1e30 之间，而求解需要如此</translation>
    </message>
    <message>
        <source>the thickness is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>厚度不在 1e-30 与 1e30 之间，而求解需要如此</translation>
    </message>
    <message>
        <source>ν is not between −1 and 0.5, as an isotropic material needs</source>
        <translation>ν 不在 −1 与 0.5 之间，而各向同性材料需要如此</translation>
    </message>
    <message>
        <source>the length of a unit is not between 1e-30 and 1e30, as the solve needs</source>
        <translation>单位长度不在 1e-30 与 1e30 之间，而求解需要如此</translation>
    </message>
    <message>
        <source>the resultant is not 0 or of a size between 1e-30 and 1e30, as the solve needs</source>
        <translation>合力既不为 0，其大小也不在 1e-30 与 1e30 之间，而求解需要如此</translation>
    </message>
    <message>
        <source>the published value is not a positive number between 1e-30 and 1e30</source>
        <translation>公开值不是介于 1e-30 与 1e30 之间的正数</translation>
    </message>
    <message>
        <source>node %1, the file&apos;s mesh.nodes[%2], is in no element</source>
        <translation>节点 %1（文件中的 mesh.nodes[%2]）不属于任何单元</translation>
    </message>
    <message>
        <source>the system is ill-conditioned: its most flexible motion keeps %1 of its own stiffness, so the answer may have lost about %2 of its 16 digits</source>
        <translation>该系统病态：其最柔的运动仅保留自身刚度的 %1，因此结果可能已损失其 16 位有效数字中的约 %2 位</translation>
    </message>
    <message>
        <source>the elements do not fit together: %1</source>
        <translation>单元之间不协调：%1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Node Coordinates</source>
        <translation>节点坐标</translation>
    </message>
    <message>
        <source>Node coordinates</source>
        <translation>节点坐标</translation>
    </message>
    <message>
        <source>Node coordinates table</source>
        <translation>节点坐标表</translation>
    </message>
    <message>
        <source>Each node&apos;s centred coordinates in device pixels, y up; type whole numbers inside the view</source>
        <translation>每个节点以设备像素计的中心坐标，y 向上；请输入视图内的整数</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Node coordinates message</source>
        <translation>节点坐标提示</translation>
    </message>
    <message>
        <source>Why a value is refused</source>
        <translation>数值被拒绝的原因</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Apply the coordinates</source>
        <translation>应用坐标</translation>
    </message>
    <message>
        <source>Moves the nodes to these coordinates</source>
        <translation>把节点移到这些坐标</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>关闭表格</translation>
    </message>
    <message>
        <source>node %1: %2 is not a whole number</source>
        <translation>节点 %1：%2 不是整数</translation>
    </message>
    <message>
        <source>node %1: (%2, %3) lies outside the view</source>
        <translation>节点 %1：(%2, %3) 在视图之外</translation>
    </message>
    <message>
        <source>New Mesh</source>
        <translation>新建网格</translation>
    </message>
    <message>
        <source>Kind of element</source>
        <translation>单元种类</translation>
    </message>
    <message>
        <source>The kind of every element of the mesh</source>
        <translation>网格中每个单元的种类</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>How many elements across the reference square, 1 to 8</source>
        <translation>横跨参考正方形的单元数，1 到 8</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>How many elements up the reference square, 1 to 8</source>
        <translation>沿参考正方形向上的单元数，1 到 8</translation>
    </message>
    <message>
        <source>Clears the element view and shows the mesh</source>
        <translation>清空单元视图并显示网格</translation>
    </message>
    <message>
        <source>Leaves the element view as it is</source>
        <translation>保持单元视图不变</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>种类(&amp;K)：</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>列数(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>行数(&amp;R)：</translation>
    </message>
    <message>
        <source>plane stress</source>
        <translation>平面应力</translation>
    </message>
    <message>
        <source>plane strain</source>
        <translation>平面应变</translation>
    </message>
    <message>
        <source>full 2 × 2</source>
        <translation>完全积分 2 × 2</translation>
    </message>
    <message>
        <source>reduced 1 × 1</source>
        <translation>减缩积分 1 × 1</translation>
    </message>
    <message>
        <source>QM6 (incompatible modes, Taylor&apos;s correction)</source>
        <translation>QM6（非协调模式，Taylor 修正）</translation>
    </message>
    <message>
        <source>Q6 (incompatible modes, fails the patch test)</source>
        <translation>Q6（非协调模式，通不过分片试验）</translation>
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
        <translation>分片试验</translation>
    </message>
    <message>
        <source>End shear</source>
        <translation>端部剪力</translation>
    </message>
    <message>
        <source>End moment</source>
        <translation>端部弯矩</translation>
    </message>
    <message>
        <source>Cook&apos;s shear load</source>
        <translation>Cook 剪切载荷</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>拉伸</translation>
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
        <translation>在高斯点</translation>
    </message>
    <message>
        <source>averaged at the nodes</source>
        <translation>节点平均</translation>
    </message>
    <message>
        <source>patch recovery (SPR)</source>
        <translation>超收敛分片恢复（SPR）</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>算例</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析类型</translation>
    </message>
    <message>
        <source>Plane stress (a thin plate) or plane strain (a long body, εz = 0)</source>
        <translation>平面应力（薄板）或平面应变（长柱体，εz = 0）</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>杨氏模量</translation>
    </message>
    <message>
        <source>E, in the model&apos;s units of force over length squared</source>
        <translation>E，模型的单位：力除以长度的平方</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio</source>
        <translation>泊松比</translation>
    </message>
    <message>
        <source>ν, below 0.5 (and 1 in plane stress)</source>
        <translation>ν，小于 0.5（平面应力时小于 1）</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>t, in the model&apos;s units of length</source>
        <translation>t，模型的长度单位</translation>
    </message>
    <message>
        <source>Four-node formulation</source>
        <translation>四节点单元列式</translation>
    </message>
    <message>
        <source>How the four-node elements&apos; stiffness is formed</source>
        <translation>四节点单元刚度的构成方式</translation>
    </message>
    <message>
        <source>Eight-node rule</source>
        <translation>八节点单元积分</translation>
    </message>
    <message>
        <source>The Gauss rule of the eight-node elements&apos; stiffness</source>
        <translation>八节点单元刚度的高斯积分</translation>
    </message>
    <message>
        <source>Nine-node rule</source>
        <translation>九节点单元积分</translation>
    </message>
    <message>
        <source>The Gauss rule of the nine-node elements&apos; stiffness</source>
        <translation>九节点单元刚度的高斯积分</translation>
    </message>
    <message>
        <source>Load case</source>
        <translation>载荷工况</translation>
    </message>
    <message>
        <source>The patch test&apos;s displacements on the boundary, or the &quot;clamped&quot; set held and the &quot;loaded&quot; set&apos;s edges loaded</source>
        <translation>分片试验在边界上的位移，或固定 &quot;clamped&quot; 节点集并在 &quot;loaded&quot; 节点集的边上加载</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>合力</translation>
    </message>
    <message>
        <source>The load&apos;s total force, or for the end moment its moment</source>
        <translation>载荷的总力，端部弯矩时为其力矩</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Exaggeration</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>How many times as large the displacements are drawn; automatic draws the largest a tenth of the mesh&apos;s size</source>
        <translation>位移画成多少倍大；自动时把最大位移画成网格尺寸的十分之一</translation>
    </message>
    <message>
        <source>&amp;Stress field</source>
        <translation>应力场(&amp;S)</translation>
    </message>
    <message>
        <source>Stress field</source>
        <translation>应力场</translation>
    </message>
    <message>
        <source>Colours the deformed mesh by the stress, in place of the Jacobian shading and Mesh Quality</source>
        <translation>按应力给变形网格着色，代替雅可比明暗图和网格质量</translation>
    </message>
    <message>
        <source>Stress component</source>
        <translation>应力分量</translation>
    </message>
    <message>
        <source>The stress drawn: a component or von Mises</source>
        <translation>所画的应力：某一分量或 von Mises 应力</translation>
    </message>
    <message>
        <source>Stress recovery</source>
        <translation>应力恢复</translation>
    </message>
    <message>
        <source>Each Gauss point&apos;s stress over the part of its element nearest it, the elements&apos; stresses averaged at each node, or recovered at each node from the Gauss points round it</source>
        <translation>每个高斯点的应力画在其单元中离它最近的部分，或各单元应力在每个节点平均，或由每个节点周围的高斯点恢复</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>求解(&amp;O)</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>求解</translation>
    </message>
    <message>
        <source>Solves the study and shows the deformed mesh; it is solved again at every change</source>
        <translation>求解算例并显示变形网格；每次改动都会重新求解</translation>
    </message>
    <message>
        <source>&amp;Compare Formulations</source>
        <translation>比较各列式(&amp;C)</translation>
    </message>
    <message>
        <source>Compare formulations</source>
        <translation>比较各列式</translation>
    </message>
    <message>
        <source>Solves the load case once for each formulation of the mesh&apos;s kinds and tables the figures</source>
        <translation>对网格各类单元的每种列式分别求解载荷工况，并把结果列成表格</translation>
    </message>
    <message>
        <source>Figures of every formulation</source>
        <translation>各列式的结果</translation>
    </message>
    <message>
        <source>The load case&apos;s figure for each formulation of the mesh&apos;s kinds</source>
        <translation>网格各类单元每种列式下载荷工况的结果</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>复制(&amp;Y)</translation>
    </message>
    <message>
        <source>Copy the figures</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Copies the table as text, a tab between columns</source>
        <translation>把表格复制为文本，列之间用制表符分隔</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>复制为 LaTeX(&amp;L)</translation>
    </message>
    <message>
        <source>Copy the figures as LaTeX</source>
        <translation>把结果复制为 LaTeX</translation>
    </message>
    <message>
        <source>Copies the table as a LaTeX tabular</source>
        <translation>把表格复制为 LaTeX 的 tabular</translation>
    </message>
    <message>
        <source>Study notes</source>
        <translation>算例说明</translation>
    </message>
    <message>
        <source>What the study&apos;s window cannot show, and why</source>
        <translation>算例窗口无法显示的内容及原因</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>&amp;Analysis:</source>
        <translation>分析类型(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;E:</source>
        <translation>E(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Poisson&apos;s ratio ν:</source>
        <translation>泊松比 ν(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>厚度(&amp;T)：</translation>
    </message>
    <message>
        <source>Formulation</source>
        <translation>列式</translation>
    </message>
    <message>
        <source>&amp;Four-node:</source>
        <translation>四节点(&amp;F)：</translation>
    </message>
    <message>
        <source>E&amp;ight-node:</source>
        <translation>八节点(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Nine-node:</source>
        <translation>九节点(&amp;N)：</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载荷</translation>
    </message>
    <message>
        <source>Loa&amp;d case:</source>
        <translation>载荷工况(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Resultant:</source>
        <translation>合力(&amp;R)：</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>E&amp;xaggeration:</source>
        <translation>放大倍数(&amp;X)：</translation>
    </message>
    <message>
        <source>Co&amp;mponent:</source>
        <translation>分量(&amp;M)：</translation>
    </message>
    <message>
        <source>Reco&amp;very:</source>
        <translation>恢复方法(&amp;V)：</translation>
    </message>
    <message>
        <source>No mesh to study: make one with Element &gt; New Mesh or Element &gt; Ready-made &gt; Meshes</source>
        <translation>没有可研究的网格：请用 单元 &gt; 新建网格 或 单元 &gt; 现成单元 &gt; 网格 生成一个</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>The lessons installed with the program, and any opened with File &gt; Open Lesson</source>
        <translation>随程序安装的课程，以及用 文件 &gt; 打开课程 打开的课程</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Which step of the lesson this is</source>
        <translation>这是课程的第几步</translation>
    </message>
    <message>
        <source>Step text</source>
        <translation>步骤说明</translation>
    </message>
    <message>
        <source>What the step explains</source>
        <translation>这一步讲解的内容</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>课程进度</translation>
    </message>
    <message>
        <source>Whether the task is done, checked at every change, and what it shows</source>
        <translation>任务是否完成（每次改动都会检查）以及它说明了什么</translation>
    </message>
    <message>
        <source>Set &amp;Up</source>
        <translation>准备(&amp;U)</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Puts the program in the step&apos;s starting state, as one step Undo takes back</source>
        <translation>把程序置于这一步的初始状态，作为可以撤销的一步</translation>
    </message>
    <message>
        <source>&amp;Previous Step</source>
        <translation>上一步(&amp;P)</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>The step before this one</source>
        <translation>这一步之前的一步</translation>
    </message>
    <message>
        <source>&amp;Next Step</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>The step after this one</source>
        <translation>这一步之后的一步</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>The element has changes that are not saved.</source>
        <translation>单元有尚未保存的更改。</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>关闭前保存吗？</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放比例</translation>
    </message>
    <message>
        <source>How many times the view&apos;s device pixels a PNG has, and the pictures inside an SVG or a PDF</source>
        <translation>PNG 具有视图设备像素的多少倍，以及 SVG 或 PDF 中图像的倍数</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>比例(&amp;C)：</translation>
    </message>
    <message>
        <source>Scale caption</source>
        <translation>比例说明</translation>
    </message>
    <message>
        <source>Colour scales and &amp;legends beside the view</source>
        <translation>在视图旁显示色标和图例(&amp;L)</translation>
    </message>
    <message>
        <source>Colour scales and legends beside the view</source>
        <translation>在视图旁显示色标和图例</translation>
    </message>
    <message>
        <source>What the aids that are on stand for, to the right of the view</source>
        <translation>已开启的辅助显示代表什么，显示在视图右侧</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>所有图片 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>Element files (*.%1)</source>
        <translation>单元文件 (*.%1)</translation>
    </message>
    <message>
        <source>Open Element</source>
        <translation>打开单元</translation>
    </message>
    <message>
        <source>Save Element</source>
        <translation>保存单元</translation>
    </message>
    <message>
        <source>Export Element View</source>
        <translation>导出单元视图</translation>
    </message>
    <message>
        <source>Export Reference View</source>
        <translation>导出参考视图</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>打开课程</translation>
    </message>
    <message>
        <source>Lessons (*.isolesson)</source>
        <translation>课程 (*.isolesson)</translation>
    </message>
    <message>
        <source>Isoparametric Handbook</source>
        <translation>Isoparametric 手册</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>Handbook text</source>
        <translation>手册正文</translation>
    </message>
    <message>
        <source>How to use the program, the formulas, the shortcuts and the file formats</source>
        <translation>程序的用法、公式、快捷键和文件格式</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>正在打开 %1…</translation>
    </message>
    <message>
        <source>Opening a picture</source>
        <translation>正在打开图片</translation>
    </message>
    <message>
        <source>The picture is still being read</source>
        <translation>仍在读取图片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>取消打开图片</translation>
    </message>
    <message>
        <source>Stops reading the picture; the views stay as they are</source>
        <translation>停止读取图片；视图保持不变</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>检查器</translation>
    </message>
    <message>
        <source>Inspected point</source>
        <translation>所检查的点</translation>
    </message>
    <message>
        <source>Which point the values are for: under the pointer, or pinned with P</source>
        <translation>数值对应哪个点：指针下的点，或用 P 固定的点</translation>
    </message>
    <message>
        <source>Preimage</source>
        <translation>原像</translation>
    </message>
    <message>
        <source>Where the element folds, a point of it has several preimages: which one the tables show</source>
        <translation>单元折叠处，一个点有多个原像：表格显示其中哪一个</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>The point in natural coordinates (xi, eta) and in centred coordinates (x, y, y up)</source>
        <translation>该点的自然坐标 (xi, eta) 和中心坐标 (x, y, y 向上)</translation>
    </message>
    <message>
        <source>Shape functions</source>
        <translation>形函数</translation>
    </message>
    <message>
        <source>Each node&apos;s shape function and its derivatives at the point, and their sums</source>
        <translation>每个节点在该点的形函数及其导数，以及它们的和</translation>
    </message>
    <message>
        <source>Jacobian</source>
        <translation>雅可比矩阵</translation>
    </message>
    <message>
        <source>J = [dx/dxi dy/dxi; dx/deta dy/deta], rows by xi and eta as textbooks write it, its inverse and determinant</source>
        <translation>J = [dx/dxi dy/dxi; dx/deta dy/deta]，按教科书的写法以 xi 和 eta 为行，及其逆矩阵和行列式</translation>
    </message>
    <message>
        <source>Strain-displacement matrix B</source>
        <translation>应变-位移矩阵 B</translation>
    </message>
    <message>
        <source>B for plane problems: rows epsilon x, epsilon y, gamma xy; columns u1, v1, u2, v2, ...</source>
        <translation>平面问题的 B：行为 epsilon x、epsilon y、gamma xy；列为 u1, v1, u2, v2, ...</translation>
    </message>
    <message>
        <source>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]: rows by ξ and η, as textbooks write it. det J in device pixels², and as a ratio to the identity map&apos;s (stretched by).</source>
        <translation>J = [∂x/∂ξ  ∂y/∂ξ; ∂x/∂η  ∂y/∂η]：按教科书的写法以 ξ 和 η 为行。det J 以设备像素² 计，也给出与恒等映射之比（拉伸倍数）。</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>约定</translation>
    </message>
    <message>
        <source>How J is laid out, and what det J&apos;s ratio means</source>
        <translation>J 的排列方式，以及 det J 之比的含义</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the values</source>
        <translation>复制数值</translation>
    </message>
    <message>
        <source>Every value as plain text, a quantity a line, with 17 significant digits</source>
        <translation>每个值为纯文本，每行一个量，17 位有效数字</translation>
    </message>
    <message>
        <source>Copy the values as LaTeX</source>
        <translation>把数值复制为 LaTeX</translation>
    </message>
    <message>
        <source>Every value as LaTeX bmatrix environments, for lecture notes</source>
        <translation>每个值为 LaTeX 的 bmatrix 环境，用于讲义</translation>
    </message>
    <message>
        <source>LaTeX digits</source>
        <translation>LaTeX 位数</translation>
    </message>
    <message>
        <source>How many significant digits Copy as LaTeX writes, on every page; Copy keeps all 17</source>
        <translation>复制为 LaTeX 在每一页写出的有效数字位数；复制保留全部 17 位</translation>
    </message>
    <message>
        <source>Point at either view, or pin a point with P</source>
        <translation>指向任一视图，或用 P 固定一个点</translation>
    </message>
    <message>
        <source>LaTeX &amp;digits</source>
        <translation>LaTeX 位数(&amp;D)</translation>
    </message>
    <message>
        <source>LaTeX digits caption</source>
        <translation>LaTeX 位数说明</translation>
    </message>
    <message>
        <source>Inspector pages</source>
        <translation>检查器页面</translation>
    </message>
    <message>
        <source>The quantities at a point, or the element&apos;s quality</source>
        <translation>某点处的各个量，或单元的质量</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>点(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>质量(&amp;Q)</translation>
    </message>
    <message>
        <source>I&amp;ntegration</source>
        <translation>积分(&amp;N)</translation>
    </message>
    <message>
        <source>Quality measures</source>
        <translation>质量指标</translation>
    </message>
    <message>
        <source>The Verdict quadrilateral measures (as VTK and ParaView report them), each with its acceptable range, and the Jacobian ratios</source>
        <translation>Verdict 的四边形质量指标（与 VTK 和 ParaView 给出的相同），各带其可接受范围，以及雅可比比值</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>acceptable from</source>
        <translation>可接受下限</translation>
    </message>
    <message>
        <source>to</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>结论</translation>
    </message>
    <message>
        <source>The Verdict measures see only the four corners, nodes 1 to 4; all but distortion, which looks at det J at every node and Gauss point, miss a misplaced midside or centre node. Element &gt; Ready-made &gt; Eight-node &gt; “Midside node past the quarter point” passes every corner measure, yet the element folds near node 1: distortion, the Jacobian ratio at the nodes and det J&apos;s smallest show it. The Jacobian ratio is the largest |det J| over the smallest at the corners (and the middle for eight and nine nodes), or at the Gauss points of the element&apos;s full rule; it is negative where det J changes sign among them. det J&apos;s smallest and largest hold over the whole square. Area, jacobian and det J are in px², angles in degrees, the rest without a unit.</source>
        <translation>Verdict 的指标只看四个角点，即节点 1 到 4；除 distortion 会检查每个节点和高斯点处的 det J 外，其余指标都发现不了放错位置的边中节点或中心节点。单元 &gt; 现成单元 &gt; 八节点 &gt; “Midside node past the quarter point” 通过了所有角点指标，但单元却在节点 1 附近折叠：distortion、节点处的雅可比比值和 det J 的最小值能看出这一点。雅可比比值是角点处（八节点和九节点还包括中心）或单元完全积分高斯点处 |det J| 的最大值与最小值之比；若 det J 在这些点之间变号，则为负。det J 的最小值和最大值是在整个正方形上取的。面积、jacobian 和 det J 以 px² 计，角度以度计，其余无单位。</translation>
    </message>
    <message>
        <source>What the measures see</source>
        <translation>这些指标看到什么</translation>
    </message>
    <message>
        <source>Which nodes the measures look at</source>
        <translation>这些指标检查哪些节点</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>Copy the quality measures</source>
        <translation>复制质量指标</translation>
    </message>
    <message>
        <source>A line a measure: its name, value (17 significant digits), the acceptable range&apos;s two ends, ok or out</source>
        <translation>每行一个指标：名称、值（17 位有效数字）、可接受范围的两端、合格或超出</translation>
    </message>
    <message>
        <source>Copy the quality measures as LaTeX</source>
        <translation>把质量指标复制为 LaTeX</translation>
    </message>
    <message>
        <source>The measures as a LaTeX table, to the digits set on the Point page</source>
        <translation>把指标复制为 LaTeX 表格，位数按“点”页上的设置</translation>
    </message>
    <message>
        <source>Quality of every element</source>
        <translation>每个单元的质量</translation>
    </message>
    <message>
        <source>On a mesh: each element&apos;s Verdict measures, a row an element, then the smallest and the largest of each</source>
        <translation>对于网格：每个单元的 Verdict 指标，每行一个单元，最后是每个指标的最小值和最大值</translation>
    </message>
    <message>
        <source>Gauss rule</source>
        <translation>高斯积分</translation>
    </message>
    <message>
        <source>The Gauss-Legendre rule the area and the stiffness matrix are integrated with, and View &gt; Gauss Points draws</source>
        <translation>用于积分面积和刚度矩阵的高斯-勒让德积分，也是 视图 &gt; 高斯点 所画的积分点</translation>
    </message>
    <message>
        <source>Young&apos;s modulus E</source>
        <translation>杨氏模量 E</translation>
    </message>
    <message>
        <source>Young&apos;s modulus, in any unit: K scales with it</source>
        <translation>杨氏模量，任意单位：K 与之成正比</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio ν</source>
        <translation>泊松比 ν</translation>
    </message>
    <message>
        <source>Poisson&apos;s ratio, below 0.5 for plane stress</source>
        <translation>泊松比，平面应力时小于 0.5</translation>
    </message>
    <message>
        <source>The element&apos;s thickness: K scales with it</source>
        <translation>单元的厚度：K 与之成正比</translation>
    </message>
    <message>
        <source>%1 caption</source>
        <translation>%1 说明</translation>
    </message>
    <message>
        <source>Gauss points</source>
        <translation>高斯点</translation>
    </message>
    <message>
        <source>Each point of the rule: its natural point, weight, det J (px²) and where it lies (x, y: centred pixels, y up)</source>
        <translation>积分的每个点：自然坐标、权重、det J (px²) 及其位置（x, y：中心像素，y 向上）</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>The element&apos;s area by the rule, the sum of weight times det J, and exactly from its boundary</source>
        <translation>按积分得到的单元面积（权重乘 det J 之和），以及由边界精确算出的面积</translation>
    </message>
    <message>
        <source>Stiffness matrix K</source>
        <translation>刚度矩阵 K</translation>
    </message>
    <message>
        <source>Plane stress, by the chosen rule: rows and columns u1, v1, u2, v2, ... by node number</source>
        <translation>平面应力，按所选积分：行和列按节点编号为 u1, v1, u2, v2, ...</translation>
    </message>
    <message>
        <source>Eigenvalues</source>
        <translation>特征值</translation>
    </message>
    <message>
        <source>K&apos;s eigenvalues, ascending; those below 1e-10 of the largest are zero-energy modes</source>
        <translation>K 的特征值，升序；小于最大值 1e-10 倍的为零能模态</translation>
    </message>
    <message>
        <source>Zero-energy modes</source>
        <translation>零能模态</translation>
    </message>
    <message>
        <source>How many ways the element deforms without strain energy: three are rigid-body motions</source>
        <translation>单元不产生应变能的变形方式有几种：其中三种是刚体运动</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>显示模态</translation>
    </message>
    <message>
        <source>Draws the element displaced by that eigenvector over the element view, exaggerated; 0 draws none</source>
        <translation>在单元视图上画出按该特征向量放大位移后的单元；0 表示不画</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Copy the integration</source>
        <translation>复制积分</translation>
    </message>
    <message>
        <source>The points, both areas, K row by row, its eigenvalues and the count of zero-energy modes, as plain text</source>
        <translation>积分点、两个面积、逐行的 K、其特征值和零能模态的个数，纯文本</translation>
    </message>
    <message>
        <source>Copy the integration as LaTeX</source>
        <translation>把积分复制为 LaTeX</translation>
    </message>
    <message>
        <source>The points, both areas, K and its eigenvalues in LaTeX, to the digits set on the Point page</source>
        <translation>积分点、两个面积、K 及其特征值的 LaTeX，位数按“点”页上的设置</translation>
    </message>
    <message>
        <source>Show &amp;mode</source>
        <translation>显示模态(&amp;M)</translation>
    </message>
    <message>
        <source>Show mode caption</source>
        <translation>显示模态说明</translation>
    </message>
    <message>
        <source>No complete element yet</source>
        <translation>尚无完整的单元</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>已完成：%1</translation>
    </message>
    <message>
        <source>To do: %1</source>
        <translation>待完成：%1</translation>
    </message>
</context>
</TS>
