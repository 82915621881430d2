/*
 * Builds a window of three scrolling tab pages and keeps them in step with the values at a point,
 * the element's quality and its integration. Each show method compares a key with the one it holds
 * and refills its tables only when the two differ. Point and quality tables are filled at once,
 * while the integration page keeps a function that makes it and waits until its tab is open. Copy
 * buttons work from the held data at the moment of the click, not from the rounded cells. Changes
 * of rule, material, mode or preimage go out through onAidsChanged.
 */
#include "InspectorWindow.h"

#include "InspectorCells.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace inspector_cells;

// The order matters: the point page's widgets and latexDigits are made first, because layOutPages
// places them and reads latexDigits' tooltip. Only then can the window be sized and measured. The
// widgets start as children of the window and move to their page when its layout takes them.
InspectorWindow::InspectorWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QCoreApplication::translate("Window", "Inspector"));
    setAccessibleName(QCoreApplication::translate("Window", "Inspector"));
    // The main window keeps the keyboard, for P and Escape over the views.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* placeHolder = new LineHolder(this);
    // The label belongs to its holder; place is only a second pointer to it, through which
    // showPoints changes the text.
    place = placeHolder->line;
    place->setAccessibleName(QCoreApplication::translate("Window", "Inspected point"));
    place->setToolTip(QCoreApplication::translate("Window", "Which point the values are for: under the pointer, or pinned with P"));
    preimage = new QComboBox(this);
    preimage->setAccessibleName(QCoreApplication::translate("Window", "Preimage"));
    preimage->setToolTip(QCoreApplication::translate("Window", "Where the element folds, a point of it has several preimages: which one the tables show"));
    point = table(this, QT_TRANSLATE_NOOP("Window", "Point"), QT_TRANSLATE_NOOP("Window", "The point in natural coordinates (xi, eta) and in centred coordinates (x, y, y up)"));
    shape = table(this, QT_TRANSLATE_NOOP("Window", "Shape functions"), QT_TRANSLATE_NOOP("Window", "Each node's shape function and its derivatives at the point, and their sums"));
    jacobian = table(this, QT_TRANSLATE_NOOP("Window", "Jacobian"),
                     QT_TRANSLATE_NOOP("Window", "J = [dx/dxi dy/dxi; dx/deta dy/deta], rows by xi and eta as textbooks write it, its inverse and determinant"));
    strain = table(this, QT_TRANSLATE_NOOP("Window", "Strain-displacement matrix B"), QT_TRANSLATE_NOOP("Window", "B for plane problems: rows epsilon x, epsilon y, gamma xy; columns u1, v1, u2, v2, ..."));
    auto* convention = new QLabel(
        QCoreApplication::translate("Window", "J = [\u2202x/\u2202\u03BE  \u2202y/\u2202\u03BE; \u2202x/\u2202\u03B7  \u2202y/\u2202\u03B7]: rows by \u03BE and \u03B7, as "
        "textbooks write it. det J in device pixels\u00B2, and as a ratio to the identity map's (stretched by)."),
        this);
    convention->setAccessibleName(QCoreApplication::translate("Window", "Convention"));
    convention->setToolTip(QCoreApplication::translate("Window", "How J is laid out, and what det J's ratio means"));
    convention->setWordWrap(true);
    copyButton = pushButton(this, QT_TRANSLATE_NOOP("Window", "&Copy"), QT_TRANSLATE_NOOP("Window", "Copy the values"), QT_TRANSLATE_NOOP("Window", "Every value as plain text, a quantity a line, with 17 significant digits"));
    copyLatexButton = pushButton(this, QT_TRANSLATE_NOOP("Window", "Copy as &LaTeX"), QT_TRANSLATE_NOOP("Window", "Copy the values as LaTeX"), QT_TRANSLATE_NOOP("Window", "Every value as LaTeX bmatrix environments, for lecture notes"));
    connect(copyButton, &QPushButton::clicked, this, [this] {
        // The point is looked up at each click, so the copy follows the preimage chosen at that
        // time. With no point shown the clipboard keeps what it had.
        if (const PointInspection* p = shownPoint()) QApplication::clipboard()->setText(QString::fromStdString(inspectionText(*p)));
    });
    latexDigits = new QSpinBox(this);
    latexDigits->setRange(1, 17);
    latexDigits->setValue(6);
    latexDigits->setAccessibleName(QCoreApplication::translate("Window", "LaTeX digits"));
    latexDigits->setToolTip(QCoreApplication::translate("Window", "How many significant digits Copy as LaTeX writes, on every page; Copy keeps all 17"));
    connect(copyLatexButton, &QPushButton::clicked, this, [this] {
        if (const PointInspection* p = shownPoint())
            QApplication::clipboard()->setText(QString::fromStdString(inspectionLatex(*p, latexDigits->value())));
    });
    // Runs for a choice made by the user. showPoints blocks this signal while it rebuilds the list
    // and calls fillTables itself.
    connect(preimage, &QComboBox::currentIndexChanged, this, [this] {
        fillTables();
        if (onAidsChanged) onAidsChanged();  // the scales mark the chosen preimage's values
    });

    layOutPages(placeHolder, convention);
    place->setText(QCoreApplication::translate("Window", "Point at either view, or pin a point with P"));
    // There are no points yet, so this takes the tables down to no rows and no columns before the
    // page is measured.
    fillTables();
    // This size has to be set before fitWidestPage, which measures the pages against it and may
    // only add to the width.
    resize(720, 620);
    fitWidestPage();
}

void InspectorWindow::fitWidestPage() {
    // Laid out at the size at start, each page's frame is as wide as it
    // will be; the window grows by what the widest page lacks of it, so
    // that nothing of a page is cut off where the screen has the room.
    layout()->activate();
    // Starting from 0 means that a page with room to spare never shrinks the window. If a page
    // needs 760 pixels and its frame offers 700, lacking becomes 60 and a window 720 wide grows to
    // 780.
    int lacking = 0;
    for (int k = 0; k < pages->count(); ++k) {
        // The cast holds because layOutPages puts each page into a QScrollArea from scrolling(). A
        // tab added without that frame would break it here and in integrationShown.
        const auto* area = static_cast<const QScrollArea*>(pages->widget(k));
        // A page that has not been shown may not have its style and font applied yet, and its size
        // hint would then be measured with the wrong ones.
        area->widget()->ensurePolished();
        lacking = std::max(lacking, area->widget()->minimumSizeHint().width() - area->maximumViewportSize().width());
    }
    if (lacking > 0) resize(width() + lacking, height());
}

namespace {

// A page in a frame that scrolls where the screen is smaller than the page:
// the window is never larger than its screen.
QScrollArea* scrolling(QWidget* page) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // The page follows the frame's width and height, and scroll bars appear only once the frame is
    // smaller than the page's minimum.
    area->setWidgetResizable(true);
    // The frame becomes the page's parent and deletes it; the frame itself gets its parent from
    // addTab.
    area->setWidget(page);
    return area;
}

}  // namespace

// The tab widget knows the scrolling frames, not the pages inside them, so the current frame is
// unwrapped before it is compared. Comparing the current widget with integrationPage_ directly
// would never match.
bool InspectorWindow::integrationShown() const {
    return pages->currentWidget() && static_cast<QScrollArea*>(pages->currentWidget())->widget() == integrationPage_;
}

// The point's quantities on one page, the element's quality and its integration on others.
void InspectorWindow::layOutPages(QWidget* placeHolder, QWidget* convention) {
    auto* buttons = new QHBoxLayout;
    auto* digitsCaption = new QLabel(QCoreApplication::translate("Window", "LaTeX &digits"), this);
    digitsCaption->setAccessibleName(QCoreApplication::translate("Window", "LaTeX digits caption"));
    digitsCaption->setToolTip(latexDigits->toolTip());
    digitsCaption->setBuddy(latexDigits);
    buttons->addWidget(digitsCaption);
    buttons->addWidget(latexDigits);
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(copyLatexButton);
    // The point's quantities on one page, the element's quality on another.
    pages = new QTabWidget(this);
    // The quality and integration pages are made as children of this tab widget, so it has to
    // exist before makeQualityPage and makeIntegrationPage run.
    pages->setAccessibleName(QCoreApplication::translate("Window", "Inspector pages"));
    pages->setToolTip(QCoreApplication::translate("Window", "The quantities at a point, or the element's quality"));
    auto* pointPage = new QWidget(pages);
    auto* layout = new QVBoxLayout(pointPage);
    layout->addWidget(placeHolder);
    layout->addWidget(preimage);
    layout->addWidget(point);
    layout->addWidget(shape);
    layout->addWidget(convention);
    layout->addWidget(jacobian);
    layout->addWidget(strain);
    layout->addStretch();
    layout->addLayout(buttons);
    pages->addTab(scrolling(pointPage), QCoreApplication::translate("Window", "&Point"));
    pages->addTab(scrolling(makeQualityPage()), QCoreApplication::translate("Window", "&Quality"));
    pages->addTab(scrolling(makeIntegrationPage()), QCoreApplication::translate("Window", "I&ntegration"));
    // Makes up for what showIntegration put off. If the key went from 7 to 8 while another tab was
    // open, filledKey_ is still 7, and opening the tab fills the page once; coming back later with
    // equal keys does nothing. The connection follows the addTab calls, so adding the first tab
    // does not run it.
    connect(pages, &QTabWidget::currentChanged, this, [this] {
        if (integrationShown() && filledKey_ != integrationKey_) fillIntegration();
    });
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(pages);
}

QWidget* InspectorWindow::makeQualityPage() {
    auto* page = new QWidget(pages);
    quality = table(page, QT_TRANSLATE_NOOP("Window", "Quality measures"),
                    QT_TRANSLATE_NOOP("Window", "The Verdict quadrilateral measures (as VTK and ParaView report them), each with its acceptable range, and the Jacobian ratios"));
    quality->setColumnCount(4);
    quality->setHorizontalHeaderLabels({QCoreApplication::translate("Window", "value"), QCoreApplication::translate("Window", "acceptable from"),
                                        QCoreApplication::translate("Window", "to"), QCoreApplication::translate("Window", "verdict")});
    // No header is cut: "acceptable from" is wider than a number.
    for (int c = 0; c < quality->columnCount(); ++c)
        quality->horizontalHeader()->resizeSection(c, std::max(quality->horizontalHeader()->defaultSectionSize(),
                                                                quality->horizontalHeader()->sectionSizeHint(c)));
    // The row header gets this width while the table is still empty, so a name as long as this one
    // fits with 12 pixels to spare once showQuality adds the rows.
    quality->verticalHeader()->setMinimumWidth(quality->fontMetrics().horizontalAdvance("jacobian_ratio_gauss") + 12);
    auto* note = new QLabel(
        QCoreApplication::translate("Window", "The Verdict measures see only the four corners, nodes 1 to 4; all but distortion, which looks at det J at every "
        "node and Gauss point, miss a misplaced midside or centre node. Element > Ready-made > Eight-node > "
        "\u201CMidside node past the quarter point\u201D passes every corner measure, yet the element folds near node 1: "
        "distortion, the Jacobian ratio at the nodes and det J's smallest show it. The Jacobian ratio is the largest |det J| "
        "over the smallest at the corners (and the middle for eight and nine nodes), or at the Gauss points of the "
        "element's full rule; it is negative where det J changes sign among them. det J's smallest and largest hold over "
        "the whole square. Area, jacobian and det J are in px\u00B2, angles in degrees, the rest without a unit."),
        page);
    note->setWordWrap(true);
    note->setAccessibleName(QCoreApplication::translate("Window", "What the measures see"));
    note->setToolTip(QCoreApplication::translate("Window", "Which nodes the measures look at"));
    copyQualityButton = pushButton(page, QT_TRANSLATE_NOOP("Window", "C&opy"), QT_TRANSLATE_NOOP("Window", "Copy the quality measures"),
                                   QT_TRANSLATE_NOOP("Window", "A line a measure: its name, value (17 significant digits), the acceptable range's two ends, ok or out"));
    connect(copyQualityButton, &QPushButton::clicked, this, [this] {
        // Takes the measures showQuality stored, so the text does not depend on how the cells are
        // rounded. The test covers the time when there is no element.
        if (shownQuality_) QApplication::clipboard()->setText(QString::fromStdString(qualityText(*shownQuality_)));
    });
    copyQualityLatexButton = pushButton(page, QT_TRANSLATE_NOOP("Window", "Copy as &LaTeX"), QT_TRANSLATE_NOOP("Window", "Copy the quality measures as LaTeX"),
                                        QT_TRANSLATE_NOOP("Window", "The measures as a LaTeX table, to the digits set on the Point page"));
    connect(copyQualityLatexButton, &QPushButton::clicked, this, [this] {
        if (shownQuality_) QApplication::clipboard()->setText(QString::fromStdString(qualityLatex(*shownQuality_, latexDigits->value())));
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyQualityButton);
    buttons->addWidget(copyQualityLatexButton);
    meshQuality = table(page, QT_TRANSLATE_NOOP("Window", "Quality of every element"),
                        QT_TRANSLATE_NOOP("Window", "On a mesh: each element's Verdict measures, a row an element, then the smallest and the largest of each"));
    // Stays hidden until showMeshQuality is handed a table, and takes no room in the layout
    // meanwhile.
    meshQuality->hide();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(quality);
    layout->addWidget(meshQuality);
    layout->addWidget(note);
    layout->addLayout(buttons);
    copyQualityButton->setEnabled(false);  // until there is an element
    copyQualityLatexButton->setEnabled(false);
    return page;
}

// The key alone decides whether anything happens: new measures, or none, under the key already
// held are ignored, so the caller must change the key with the data. Before the first call
// qualityKey_ is empty, which equals no number, so even a key of 0 gets through.
void InspectorWindow::showQuality(const std::optional<ElementQuality>& measures, std::uint64_t key) {
    if (qualityKey_ == key) return;
    qualityKey_ = key;
    shownQuality_ = measures;
    copyQualityButton->setEnabled(shownQuality_.has_value());
    copyQualityLatexButton->setEnabled(shownQuality_.has_value());
    if (!shownQuality_) {
        // Only the rows go. The four columns and their headers were set once in makeQualityPage
        // and are used again for the next element.
        quality->setRowCount(0);
        return;
    }
    const std::vector<QualityRow> rows = qualityRows(*shownQuality_);
    // The rows must exist before the loop, since a QTableWidget keeps no header or cell that lies
    // beyond its row count.
    quality->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QualityRow& m = rows[std::size_t(r)];
        setText(&QTableWidget::verticalHeaderItem, &QTableWidget::setVerticalHeaderItem, quality, r, QString::fromStdString(m.name));
        // The order of this list has to match the column headers set in makeQualityPage: value,
        // acceptable from, to, verdict.
        for (int c = 0; const std::string* text : {&m.value, &m.from, &m.to, &m.verdict}) setCell(quality, r, c++, QString::fromStdString(*text));
    }
}

// Follows the same key rule as showQuality, with a key of its own. Without a table the widget is
// only hidden; its old cells stay, unseen, until a later call brings a table under a new key and
// fills it again.
void InspectorWindow::showMeshQuality(const std::optional<PageTable>& table, std::uint64_t key) {
    if (meshQualityKey_ == key) return;
    meshQualityKey_ = key;
    meshQuality->setVisible(table.has_value());
    if (!table) return;
    fill(meshQuality, *table);
    // The measures' names are longer than their numbers.
    meshQuality->resizeColumnsToContents();
}

namespace {

// Name and tooltip arrive as untranslated literals, marked by the caller with QT_TRANSLATE_NOOP,
// and are translated here. The field is returned unconnected, so setting its first value starts no
// refresh.
QDoubleSpinBox* materialField(QWidget* parent, const char* name, const char* toolTip, double value, double low, double high, double step) {
    auto* field = new QDoubleSpinBox(parent);
    field->setAccessibleName(QCoreApplication::translate("Window", name));
    field->setToolTip(QCoreApplication::translate("Window", toolTip));
    // Decimals come first because the spin box rounds its range and value to them: with the
    // default of two, an upper end of 0.499 would turn into 0.5. The range comes before the value,
    // which is clamped to whatever range is in force.
    field->setDecimals(6);
    field->setRange(low, high);
    field->setSingleStep(step);
    field->setValue(value);
    return field;
}

QLabel* pageLabel(QWidget* parent, const char* name, const char* toolTip) {
    auto* label = new QLabel(parent);
    label->setAccessibleName(QCoreApplication::translate("Window", name));
    label->setToolTip(QCoreApplication::translate("Window", toolTip));
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The rule and the material, each with its caption.
QGridLayout* InspectorWindow::makeSettings(QWidget* page) {
    ruleChooser = new QComboBox(page);
    // The order of the items carries meaning, because rule() is the index plus one. Index 1,
    // chosen below, is therefore the 2 by 2 rule.
    ruleChooser->addItems({QString::fromUtf8("1 \u00D7 1"), QString::fromUtf8("2 \u00D7 2"), QString::fromUtf8("3 \u00D7 3")});
    ruleChooser->setCurrentIndex(1);
    ruleChooser->setAccessibleName(QCoreApplication::translate("Window", "Gauss rule"));
    ruleChooser->setToolTip(QCoreApplication::translate("Window", "The Gauss-Legendre rule the area and the stiffness matrix are integrated with, and View > Gauss Points draws"));
    youngsModulus = materialField(page, QT_TRANSLATE_NOOP("Window", "Young's modulus E"), QT_TRANSLATE_NOOP("Window", "Young's modulus, in any unit: K scales with it"), 1, 1e-9, 1e12, 0.1);
    poissonsRatio = materialField(page, QT_TRANSLATE_NOOP("Window", "Poisson's ratio \u03BD"), QT_TRANSLATE_NOOP("Window", "Poisson's ratio, below 0.5 for plane stress"), 0.3, -0.99, 0.499, 0.01);
    thickness = materialField(page, QT_TRANSLATE_NOOP("Window", "Thickness"), QT_TRANSLATE_NOOP("Window", "The element's thickness: K scales with it"), 1, 1e-9, 1e12, 0.1);
    // Two to a row: four captions and fields in one are wider than a
    // small screen in some languages.
    auto* settings = new QGridLayout;
    int k = 0;
    // Each caption takes its text from the field's accessible name, so that name must be set
    // before this loop. With k / 2 as the row and k % 2 as the pair, k = 1 lands in row 0, columns
    // 2 and 3, and k = 2 in row 1, columns 0 and 1.
    for (QWidget* w : std::initializer_list<QWidget*>{ruleChooser, youngsModulus, poissonsRatio, thickness}) {
        auto* caption = new QLabel(w->accessibleName(), page);
        caption->setAccessibleName(QCoreApplication::translate("Window", "%1 caption").arg(w->accessibleName()));
        caption->setToolTip(w->toolTip());
        caption->setBuddy(w);
        settings->addWidget(caption, k / 2, 2 * (k % 2));
        settings->addWidget(w, k / 2, 2 * (k % 2) + 1);
        ++k;
    }
    return settings;
}

QWidget* InspectorWindow::makeIntegrationPage() {
    // The page is remembered so that integrationShown can tell it from the other two.
    auto* page = integrationPage_ = new QWidget(pages);
    QGridLayout* settings = makeSettings(page);
    gaussPoints = table(page, QT_TRANSLATE_NOOP("Window", "Gauss points"),
                        QT_TRANSLATE_NOOP("Window", "Each point of the rule: its natural point, weight, det J (px\u00B2) and where it lies (x, y: centred pixels, y up)"));
    areas = pageLabel(page, QT_TRANSLATE_NOOP("Window", "Areas"), QT_TRANSLATE_NOOP("Window", "The element's area by the rule, the sum of weight times det J, and exactly from its boundary"));
    stiffnessTable = table(page, QT_TRANSLATE_NOOP("Window", "Stiffness matrix K"), QT_TRANSLATE_NOOP("Window", "Plane stress, by the chosen rule: rows and columns u1, v1, u2, v2, ... by node number"));
    eigenvalues = table(page, QT_TRANSLATE_NOOP("Window", "Eigenvalues"), QT_TRANSLATE_NOOP("Window", "K's eigenvalues, ascending; those below 1e-10 of the largest are zero-energy modes"));
    zeroModes = pageLabel(page, QT_TRANSLATE_NOOP("Window", "Zero-energy modes"), QT_TRANSLATE_NOOP("Window", "How many ways the element deforms without strain energy: three are rigid-body motions"));
    shownModeChooser = new QSpinBox(page);
    shownModeChooser->setAccessibleName(QCoreApplication::translate("Window", "Show mode"));
    shownModeChooser->setToolTip(QCoreApplication::translate("Window", "Draws the element displaced by that eigenvector over the element view, exaggerated; 0 draws none"));
    shownModeChooser->setSpecialValueText(QCoreApplication::translate("Window", "none"));
    // Only 0 can be chosen until fillIntegration knows how many modes there are. As the minimum, 0
    // is also the value shown by the special text, "none".
    shownModeChooser->setRange(0, 0);
    copyIntegrationButton = pushButton(page, QT_TRANSLATE_NOOP("Window", "Cop&y"), QT_TRANSLATE_NOOP("Window", "Copy the integration"),
                                       QT_TRANSLATE_NOOP("Window", "The points, both areas, K row by row, its eigenvalues and the count of zero-energy modes, as plain text"));
    copyIntegrationButton->setEnabled(false);
    connect(copyIntegrationButton, &QPushButton::clicked, this, [this] {
        // The text comes from a function set from outside, which may not be set yet, hence the
        // test.
        if (integrationText) QApplication::clipboard()->setText(QString::fromStdString(integrationText()));
    });
    copyIntegrationLatexButton = pushButton(page, QT_TRANSLATE_NOOP("Window", "Copy as &LaTeX"), QT_TRANSLATE_NOOP("Window", "Copy the integration as LaTeX"),
                                            QT_TRANSLATE_NOOP("Window", "The points, both areas, K and its eigenvalues in LaTeX, to the digits set on the Point page"));
    copyIntegrationLatexButton->setEnabled(false);
    connect(copyIntegrationLatexButton, &QPushButton::clicked, this, [this] {
        if (integrationLatex) QApplication::clipboard()->setText(QString::fromStdString(integrationLatex(latexDigits->value())));
    });
    // The settings reach the session first, then the page is made from them.
    auto refresh = [this] {
        if (onAidsChanged) onAidsChanged();
        // Fills without comparing keys, so a changed setting shows even where the element's key
        // has stayed the same.
        fillIntegration();
    };
    // Connected only after the fields hold their starting values and the page's tables exist;
    // otherwise building the page would already run refresh.
    connect(ruleChooser, &QComboBox::currentIndexChanged, this, refresh);
    for (QDoubleSpinBox* field : {youngsModulus, poissonsRatio, thickness}) connect(field, &QDoubleSpinBox::valueChanged, this, refresh);
    // The mode changes only what is drawn, so the tables are left alone. This also runs when
    // fillIntegration narrows the range below the chosen mode, so onAidsChanged can be called from
    // inside that method.
    connect(shownModeChooser, &QSpinBox::valueChanged, this, [this] {
        if (onAidsChanged) onAidsChanged();
    });
    auto* modeRow = new QHBoxLayout;
    auto* modeCaption = new QLabel(QCoreApplication::translate("Window", "Show &mode"), page);
    modeCaption->setAccessibleName(QCoreApplication::translate("Window", "Show mode caption"));
    modeCaption->setToolTip(shownModeChooser->toolTip());
    modeCaption->setBuddy(shownModeChooser);
    modeRow->addWidget(zeroModes, 1);
    modeRow->addWidget(modeCaption);
    modeRow->addWidget(shownModeChooser);
    // The copies on a row of their own, at the right, as on the Point page.
    auto* copyRow = new QHBoxLayout;
    copyRow->addStretch();
    copyRow->addWidget(copyIntegrationButton);
    copyRow->addWidget(copyIntegrationLatexButton);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(settings);
    layout->addWidget(gaussPoints);
    layout->addWidget(areas);
    // The stretch of 1 gives the spare height of the page to K, the largest table here.
    layout->addWidget(stiffnessTable, 1);
    layout->addWidget(eigenvalues);
    layout->addLayout(modeRow);
    layout->addLayout(copyRow);
    return page;
}

int InspectorWindow::rule() const { return ruleChooser->currentIndex() + 1; }

// The analysis is fixed to plane stress; the other three values are read from the fields at each
// call.
Elasticity InspectorWindow::material() const { return {Analysis::PlaneStress, youngsModulus->value(), poissonsRatio->value(), thickness->value()}; }

int InspectorWindow::modeChosen() const { return shownModeChooser->value(); }

// modeOf is not called when mode 0 is chosen or when it has not been set; both give no mode.
std::optional<std::vector<double>> InspectorWindow::shownMode() const {
    return modeOf && modeChosen() ? modeOf(modeChosen()) : std::nullopt;
}

void InspectorWindow::showIntegration(IntegrationMaker page, std::uint64_t key) {
    // The new maker is stored even when the key is unchanged, so that a later refresh calls the
    // latest one and not one made for an earlier call.
    integration_ = std::move(page);
    if (integrationKey_ == key) return;
    integrationKey_ = key;
    // The page's tables are filled when it is shown.
    if (integrationShown()) fillIntegration();
}

void InspectorWindow::fillIntegration() {
    // Noted before the page is made, and also when there turns out to be none, so an empty page is
    // not tried again each time its tab is opened.
    filledKey_ = integrationKey_;
    // A maker that is not set and a maker that returns nothing end in the same empty page.
    const std::optional<IntegrationPage> page = integration_ ? integration_() : std::nullopt;
    copyIntegrationButton->setEnabled(page.has_value());
    copyIntegrationLatexButton->setEnabled(page.has_value());
    if (!page) {
        for (QTableWidget* t : {gaussPoints, stiffnessTable, eigenvalues}) t->setRowCount(0);
        areas->setText(QCoreApplication::translate("Window", "No complete element yet"));
        zeroModes->clear();
        // Forces the chosen mode back to 0. If another was chosen, the box reports the change and
        // onAidsChanged runs, so the views can drop the displaced shape.
        shownModeChooser->setRange(0, 0);
        return;
    }
    fill(gaussPoints, page->gaussPoints);
    areas->setText(QString::fromStdString(page->areas));
    // A page can have Gauss points and areas but no modes. The two tables are then emptied, or
    // they would go on showing the previous element's matrix and eigenvalues.
    if (page->modes == 0) {
        stiffnessTable->setRowCount(0);
        eigenvalues->setRowCount(0);
    } else {
        fill(stiffnessTable, page->stiffness);
        fill(eigenvalues, page->eigenvalues);
    }
    zeroModes->setText(QString::fromStdString(page->zeroModes));
    // A choice within the new range is kept from one element to the next. A larger one is clamped:
    // with mode 12 chosen, a page of 8 modes sets the box to 8, and its signal tells the views.
    shownModeChooser->setRange(0, page->modes);
}

void InspectorWindow::showPoints(const InspectedPoints& inspected) {
    // The pointer moves far more often than what it points at changes.
    if (pointsKey_ == inspected.key) return;
    pointsKey_ = inspected.key;
    // This replaces the storage shownPoint points into, so a pointer obtained from it must not be
    // kept across a call of showPoints.
    points_ = inspected.points;
    place->setText(QString::fromStdString(inspected.where));
    {
        // Clearing the list moves the index to -1 and the first item added moves it to 0.
        // Unblocked, each move would fill the tables and call onAidsChanged with the list half
        // built. Afterwards the first preimage is the chosen one, whatever was chosen before.
        const QSignalBlocker quiet(preimage);
        preimage->clear();
        for (std::size_t k = 0; k < points_.size(); ++k) preimage->addItem(QString::fromStdString(preimageName(points_[k], k, points_.size())));
    }
    // A single preimage leaves nothing to choose. The hidden list still holds its one item, so
    // preimageShown goes on working.
    preimage->setVisible(points_.size() > 1);
    copyButton->setEnabled(!points_.empty());
    copyLatexButton->setEnabled(!points_.empty());
    // Needed here because the blocked signal did not fill the tables.
    fillTables();
}

const PointInspection* InspectorWindow::shownPoint() const {
    if (points_.empty()) return nullptr;
    // The index is in range because showPoints gives the list exactly one item for each point.
    return &points_[std::size_t(preimageShown())];
}

// An empty list has index -1, which becomes 0 here. A result of 0 therefore does not prove that
// there is a point; shownPoint does that.
int InspectorWindow::preimageShown() const { return std::max(0, preimage->currentIndex()); }

void InspectorWindow::fillTables() {
    const PointInspection* p = shownPoint();
    if (!p) {
        for (QTableWidget* t : {point, shape, jacobian, strain}) {
            // Columns go as well as rows, unlike in the quality table, because here fill sets the
            // headers anew from each page.
            t->setRowCount(0);
            t->setColumnCount(0);
        }
        return;
    }
    const PointPage page = pointPage(*p);
    fill(point, page.point);
    fill(shape, page.shape);
    fill(jacobian, page.jacobian);
    fill(strain, page.strain);
}
