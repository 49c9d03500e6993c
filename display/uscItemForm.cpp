/*
 * Hosts the item details as a frameset page in an HtmlView and fills it by script from what
 * ItemFormModel provides. Initialise loads or blanks the page set, then writes captions, lookup
 * lists and the current item's fields; LoadItem, Use and Apply rewrite parts of it. Every write
 * goes through Write and Run, which count scripts in pending_; Done sends PageWritten when the
 * count returns to zero, and IsIdle also needs the page loaded and the view not busy. Clicks and
 * blurs in the details frame are read back and passed to the model, while page links become the
 * request signals.
 */
#include "display/uscItemForm.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/modDatabase.h"
#include "display/ItemFormFields.h"
#include "display/ItemFormModel.h"
#include "display/ItemImagesSection.h"
#include "media/CPhotographs.h"
#include "records/CItem.h"
#include "widgets/HtmlPage.h"
#include "widgets/HtmlView.h"

namespace {
const char kModule[] = "uscItemForm";
// The details frame's document title must equal this before field handlers are attached.
const QString kDetailsMarker = QStringLiteral("VARNHOLTLEDGERSPRO");

// Each pair becomes a two-element array, so ("titlerow", "X") is written as ["titlerow","X"].
QJsonArray Pairs(const QList<QPair<QString, QString>>& pairs) {
    QJsonArray array;
    for (const auto& [id, value] : pairs) {
        array.append(QJsonArray{id, value});
    }
    return array;
}

QJsonArray Pairs(const QList<QPair<QString, bool>>& pairs) {
    QJsonArray array;
    for (const auto& [id, value] : pairs) {
        array.append(QJsonArray{id, value});
    }
    return array;
}

// One script writes a whole piece of content into the details document, so
// that a drop-down exists before its value is chosen. Text goes in as text,
// markup only as the program built (and escaped) it.
const char kWriteScript[] = R"JS(
(function (c) {
  var w = window.frames[%1];
  var d = w ? w.document : null;
  if (!d) { return false; }
  if (w.__gmBlank === undefined) { w.__gmBlank = d.body.innerHTML; }
  function g(i) { return d.getElementById(i); }
  c.html.forEach(function (p) { var e = g(p[0]); if (e) { e.innerHTML = p[1]; } });
  c.text.forEach(function (p) { var e = g(p[0]); if (e) { e.textContent = p[1]; } });
  c.values.forEach(function (p) {
    var e = g(p[0]);
    if (!e) { return; }
    e.value = p[1];
    if (e.tagName === 'SELECT' && e.value !== p[1]) { e.value = '0'; }
  });
  c.checked.forEach(function (p) { var e = g(p[0]); if (e) { e.checked = p[1]; } });
  c.visible.forEach(function (p) {
    var e = g(p[0]);
    if (e) { e.style.visibility = p[1] ? 'visible' : 'hidden'; }
  });
  return true;
})(%2)
)JS";

// A choice made in a drop-down from the keyboard or the list does not always
// come with a click; it is reported as one.
const char kSelectChangeScript[] = R"JS(
(function (ids) {
  var d = window.frames[%1] ? window.frames[%1].document : null;
  if (!d) { return; }
  ids.forEach(function (i) {
    var e = d.getElementById(i);
    if (e && !e.__ifChange) {
      e.__ifChange = true;
      e.addEventListener('change', function () { e.click(); });
    }
  });
})(%2)
)JS";

// The details document as it was before anything was written into it, so
// that a page set kept for the next collection starts as blank as a fresh
// one. Its elements are new: their handlers are attached again.
const char kBlankScript[] = R"JS(
(function () {
  var w = window.frames[%1];
  var d = w ? w.document : null;
  if (!d || w.__gmBlank === undefined) { return; }
  d.body.innerHTML = w.__gmBlank;
  w.scrollTo(0, 0);
})()
)JS";

// Types 1, 2 and 3 have their own top pages; every other type uses the default one.
QString TopPage(int type) {
    switch (type) {
        case 1:
            return QStringLiteral("layoutsfrtop.htm");
        case 2:
            return QStringLiteral("spotsfrtop.htm");
        case 3:
            return QStringLiteral("spotinvfrtop.htm");
        default:
            return QStringLiteral("frtop.htm");
    }
}
}  // namespace

uscItemForm::uscItemForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("uscItemForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new HtmlView(this);
    view_->setObjectName(QStringLiteral("ItemWB"));
    layout->addWidget(view_);
    model_ = new ItemFormModel(this);

    connect(view_, &HtmlView::PageReady, this, &uscItemForm::OnPageReady);
    connect(view_, &HtmlView::NavigationRequested, this, &uscItemForm::OnNavigation);
    connect(view_, &HtmlView::ElementClicked, this, &uscItemForm::OnElementEvent);
    connect(view_, &HtmlView::ElementBlurred, this, &uscItemForm::OnElementEvent);
    // Header markup depends on whether apply is enabled, so it is rebuilt before the change is
    // passed on.
    connect(model_, &ItemFormModel::ApplyStateChanged, this, [this](bool enabled) {
        BuildSectionHeaders();
        Q_EMIT ApplyStateChanged(enabled);
    });
    connect(model_, &ItemFormModel::ItemApplied, this, &uscItemForm::ItemApplied);
    connect(model_, &ItemFormModel::ItemSaved, this, &uscItemForm::ItemSaved);
}

uscItemForm::~uscItemForm() = default;

bool uscItemForm::Apply() {
    TraceEntry(QString::fromLatin1(kModule), QStringLiteral("Apply"));
    // A failed apply writes nothing and leaves the form as it was.
    if (!model_->Apply()) {
        return false;
    }
    // The title row and the summary show what was saved, and the date and
    // dimensions as they now read (a typed two-digit year with its century).
    ItemFormContent content = model_->PopulateForm();
    // Only text and the values of date and number fields are written back, so other inputs keep
    // what the user typed.
    content.html.clear();
    content.checked.clear();
    content.visible.clear();
    // Ids with no field definition are dropped as well.
    content.values.removeIf([](const QPair<QString, QString>& value) {
        const ItemFormField* field = ItemFormFieldFor(value.first);
        return !field ||
               (field->kind != ItemFormInputKind::Date && field->kind != ItemFormInputKind::Number);
    });
    Write(content);
    return true;
}

void uscItemForm::DisableEverything() {
    TraceEntry(QString::fromLatin1(kModule), QStringLiteral("DisableEverything"));
}

void uscItemForm::EnableEverything() {
    TraceEntry(QString::fromLatin1(kModule), QStringLiteral("EnableEverything"));
}

void uscItemForm::SetRefreshScroller(bool refresh) {
    model_->SetRefreshScroller(refresh);
}

bool uscItemForm::TitleOrGenreChanged() const {
    return model_->TitleOrGenreChanged();
}

bool uscItemForm::CheckConstraints() {
    return model_->CheckConstraints();
}

void uscItemForm::EnableApply(bool enabled) {
    model_->EnableApply(enabled);
}

bool uscItemForm::ApplyEnabled() const {
    return model_->ApplyEnabled();
}

CItem* uscItemForm::GetCurrentChattel() const {
    return model_->GetCurrentChattel();
}

void uscItemForm::Initialise() {
    Guarded(kModule, "Initialise", [&] {
        // Stays true until data or an item has been written, which keeps RefreshSummary from
        // writing into an empty form.
        blank_ = true;
        const bool wide = App().ScreenWidthClass >= 1024;
        formFolder_ = QDir(App().HomeFolder)
                          .filePath(wide ? QStringLiteral("openweb1024/form")
                                         : QStringLiteral("openweb800/form"));
        // Only type 2 has its own frameset.
        const QString frameset = App().CurrentCollectionType == 2
                                     ? QStringLiteral("spotsdefault.htm")
                                     : QStringLiteral("default.htm");
        const QString pageFile = QDir(formFolder_).filePath(frameset);
        const QString topPage = TopPage(App().CurrentCollectionType);
        // Loading the page set is most of what opening a collection costs
        // the form; it is loaded again only when this collection's type
        // shows other pages, or when the last load failed.
        const bool keep =
            pageFile == pageFile_ && topPage == topPage_ && (pageReady_ || view_->IsBusy());
        TraceMessage(QString::fromLatin1(kModule), QStringLiteral("Initialise"),
                     QStringLiteral("PREOPEN"));
        if (keep) {
            // A kept page set is reset to its first written state instead of being reloaded.
            Run(QString::fromLatin1(kBlankScript).arg(kDetailFrame));
        } else {
            // Not ready until OnPageReady reports this new load.
            pageReady_ = false;
            pageFile_ = pageFile;
            view_->LoadPage(pageFile);
        }
        TraceMessage(QString::fromLatin1(kModule), QStringLiteral("Initialise"),
                     QStringLiteral("POSTOPEN"));
        topPage_ = topPage;
        SetFrameSetSize();
        UpdateColors();
        PopulateCaptionSet();
        PopulateDataSoon();
        PopulateForm();
    });
}

void uscItemForm::OnPageReady(bool ok) {
    // A failed load leaves pageReady_ false, so the next Initialise loads again.
    pageReady_ = ok;
    // The page sets carry the top pages of inventories and of spotting
    // groups; the others are put into the top frame before anything else is
    // written. The view lets a frame change only while it counts the page
    // as loading.
    if (ok && topPage_ != TopPage(0) && topPage_ != TopPage(2)) {
        view_->Page()->AllowLoad(view_->PageUrl());
        view_->RunScript(QStringLiteral("window.frames[%1].location.replace(%2)")
                             .arg(kTopFrame)
                             .arg(HtmlView::JsString(topPage_)));
    }
}

void uscItemForm::SetFrameSetSize() {
    // Exact widths only: 1280 gives a top row of 120, 1024 gives 100, and any other class, 1600
    // included, gives 75.
    const int size = App().ScreenWidthClass == 1280   ? 120
                     : App().ScreenWidthClass == 1024 ? 100
                                                      : 75;
    Run(QStringLiteral("(function(){var f=document.getElementById('mainframeset');"
                       "if(f){f.rows='%1,*';}})()")
            .arg(size));
}

void uscItemForm::UpdateColors() {
    Guarded(kModule, "UpdateColors", [&] {
        if (App().HasDb()) {
            view_->SetBackgroundColour(kDetailFrame, QStringLiteral("mainbody"),
                                       QStringLiteral("#") + SystemColor(false, 2));
        }
        // Headers are rebuilt even without a database.
        BuildSectionHeaders();
    });
}

void uscItemForm::BuildSectionHeaders() {
    Write(model_->SectionHeaders());
    if (model_->ApplyEnabled()) {
        // The three apply links get click handlers only while apply is enabled.
        for (int section = 0; section < 3; ++section) {
            view_->AttachHandlers(kDetailFrame, QStringLiteral("mainapply%1").arg(section),
                                  HtmlView::Click);
        }
    }
}

void uscItemForm::PopulateCaptionSet() {
    Guarded(kModule, "PopulateCaptionSet", [&] {
        // Counted before the script is sent; Done in the callback after the write balances it.
        ++pending_;
        view_->RunScript(
            QStringLiteral("(function(){var d=window.frames[%1]?window.frames[%1].document:null;"
                           "if(!d)return [];var r=[];var a=d.querySelectorAll('[id]');"
                           "for(var i=0;i<a.length;i++){if(/^l_/i.test(a[i].id))r.push(a[i].id);}"
                           "return r;})()")
                .arg(kDetailFrame),
            [this](const QVariant& ids) {
                Guarded(kModule, "PopulateCaptionSet",
                        [&] { Write(model_->CaptionContent(ids.toStringList())); });
                Done();
            });
    });
}

void uscItemForm::PopulateData() {
    Guarded(kModule, "PopulateData", [&] {
        // Without a database there are no lists to write, and blank_ stays as it was.
        if (!App().HasDb()) {
            return;
        }
        Write(model_->ListsContent());
        blank_ = false;
        // The rebuilt drop-downs are new elements, without the handlers
        // that report a choice.
        BindFields();
    });
}

void uscItemForm::PopulateDataSoon() {
    // Calls made before the queued run collapse into that one run.
    if (dataQueued_) {
        return;
    }
    // Counted as pending: the form is not idle until the lists are in.
    dataQueued_ = true;
    ++pending_;
    // A zero delay runs the lists after the current event has been handled, once Initialise has
    // sent its other scripts.
    QTimer::singleShot(0, this, [this] {
        dataQueued_ = false;
        PopulateData();
        Done();
    });
}

void uscItemForm::WriteLookup(const QString& fieldName) {
    Guarded(kModule, "PopulateLookup", [&] {
        const ItemFormLookup* lookup = ItemFormLookupFor(fieldName);
        ItemFormContent content;
        content.html.append(
            {lookup->container, ItemFormLookupSelect(*lookup, App().CurrentCollectionID)});
        if (const CItem* item = GetCurrentChattel()) {
            // The chosen key follows the field name; any name not listed reads the location.
            const qint32 key = fieldName == QLatin1String("Artist")        ? item->Artist()
                               : fieldName == QLatin1String("Category")    ? item->Category()
                               : fieldName == QLatin1String("SubCategory") ? item->SubCategory()
                               : fieldName == QLatin1String("Medium")      ? item->Medium()
                                                                           : item->Location();
            content.values.append({lookup->selectId, QString::number(key)});
        }
        Write(content);
        BindFields();
    });
}

void uscItemForm::PopulateArtist() {
    WriteLookup(QStringLiteral("Artist"));
}

void uscItemForm::PopulateCategory() {
    WriteLookup(QStringLiteral("Category"));
}

void uscItemForm::PopulateLocation() {
    WriteLookup(QStringLiteral("Location"));
}

void uscItemForm::PopulateSubCategory() {
    WriteLookup(QStringLiteral("SubCategory"));
}

void uscItemForm::PopulateMedium() {
    WriteLookup(QStringLiteral("Medium"));
}

bool uscItemForm::LoadItem(qint32 id) {
    // When the model cannot load the item the form is not rewritten.
    if (!model_->LoadItem(id)) {
        return false;
    }
    PopulateForm();
    return true;
}

void uscItemForm::Use(std::unique_ptr<CItem> item) {
    model_->Use(std::move(item));
    PopulateForm();
}

void uscItemForm::ReloadItem() {
    // Reloads from the stored item by its id; nothing happens without a current item.
    if (const CItem* item = GetCurrentChattel()) {
        LoadItem(item->ID());
    }
}

void uscItemForm::RefreshSummary() {
    Guarded(kModule, "RefreshSummary", [this] {
        if (GetCurrentChattel() && App().HasDb() && !blank_) {
            Write(model_->Summary());
        }
    });
}

void uscItemForm::PopulateForm() {
    Guarded(kModule, "PopulateForm", [&] {
        const CItem* item = GetCurrentChattel();
        if (!item || !App().HasDb()) {
            return;
        }
        // The title row shows "(loading)" in its own script first, before the full content is
        // built and written.
        ItemFormContent loading;
        loading.text.append(
            {QStringLiteral("titlerow"), model_->TitleText() + QStringLiteral(" (loading)")});
        Write(loading);
        ItemFormContent content = model_->PopulateForm();
        CPhotographs photos;
        photos.Load(item->ID());
        // The photographs section is built here from the item's pictures and written with the
        // rest.
        content.html.append({QStringLiteral("imagessection"), BuildImagesSection(photos)});
        Write(content);
        blank_ = false;
        // Fields written as markup are new elements and need their handlers again.
        BindFields();
        Run(QStringLiteral("(function(){var w=window.frames[%1];if(w){w.scrollTo(0,0);}})()")
                .arg(kDetailFrame));
    });
}

void uscItemForm::BindFields() {
    // Only our own details page gets the bindings, whatever the frame shows.
    ++pending_;
    view_->ReadDocumentTitle(kDetailFrame, [this](const QVariant& title) {
        if (title.toString() == kDetailsMarker) {
            BindDetailsPage();
        }
        Done();
    });
}

void uscItemForm::BindDetailsPage() {
    QJsonArray selects;
    for (const ItemFormField& field : ItemFormFields()) {
        // Text-like fields report on blur, check boxes on click, and lookups and unit selects on
        // both.
        int events = HtmlView::Blur;
        if (field.kind == ItemFormInputKind::Check || field.kind == ItemFormInputKind::Archived) {
            events = HtmlView::Click;
        } else if (field.kind == ItemFormInputKind::Lookup ||
                   field.kind == ItemFormInputKind::Units) {
            events = HtmlView::Click | HtmlView::Blur;
            // Selects also get a change listener that reports a choice as a click.
            selects.append(field.elementId);
        }
        view_->AttachHandlers(kDetailFrame, field.elementId, events);
    }
    Run(QString::fromLatin1(kSelectChangeScript)
            .arg(kDetailFrame)
            .arg(QString::fromUtf8(QJsonDocument(selects).toJson(QJsonDocument::Compact))));
}

void uscItemForm::Write(const ItemFormContent& content) {
    QJsonObject c;
    c.insert(QStringLiteral("html"), Pairs(content.html));
    c.insert(QStringLiteral("text"), Pairs(content.text));
    c.insert(QStringLiteral("values"), Pairs(content.values));
    c.insert(QStringLiteral("checked"), Pairs(content.checked));
    c.insert(QStringLiteral("visible"), Pairs(content.visible));
    // JSON is a script literal, but the two line separators must be escaped.
    QString json = QString::fromUtf8(QJsonDocument(c).toJson(QJsonDocument::Compact));
    json.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    json.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    // %1 is the details frame index and %2 the escaped content object.
    Run(QString::fromLatin1(kWriteScript).arg(kDetailFrame).arg(json));
}

void uscItemForm::Run(const QString& script) {
    // Every script counts as pending until its callback runs Done.
    ++pending_;
    view_->RunScript(script, [this](const QVariant&) { Done(); });
}

void uscItemForm::Done() {
    // Emitted once per batch: with three scripts in flight, only the third callback sends it.
    if (--pending_ == 0) {
        Q_EMIT PageWritten();
    }
}

bool uscItemForm::IsIdle() const {
    return pageReady_ && pending_ == 0 && !view_->IsBusy();
}

void uscItemForm::OnElementEvent(int frame, const QString& id) {
    // Events outside the details frame, during a forced selection or with no items listed are
    // ignored.
    if (frame != kDetailFrame || App().IsForcingSelection || App().NoItemsListed) {
        return;
    }
    if (id.startsWith(QLatin1String("mainapply"))) {
        mobjHTML_MainApply();
        return;
    }
    // Ids with no field definition are not passed on.
    if (!ItemFormFieldFor(id)) {
        return;
    }
    ++pending_;
    view_->RunScript(
        QStringLiteral("(function(){var w=window.frames[%1];var e=w?w.document.getElementById(%2)"
                       ":null;return e?[String(e.value),!!e.checked]:null;})()")
            .arg(kDetailFrame)
            .arg(HtmlView::JsString(id)),
        [this, id](const QVariant& result) {
            const QVariantList pair = result.toList();
            // Anything other than the two-item answer skips the model, but Done still runs.
            if (pair.size() == 2) {
                model_->FieldChanged(id, pair.at(0).toString(), pair.at(1).toBool());
            }
            Done();
        });
}

void uscItemForm::OnNavigation(const QUrl& url) {
    // Links are ignored while a selection is being forced.
    if (App().IsForcingSelection) {
        return;
    }
    const QString target = url.toString();
    const CItem* item = GetCurrentChattel();
    const qint32 itemId = item ? item->ID() : 0;
    // The per-item pages need an item, a non-empty list and an application that is not busy.
    const bool canOpen = item && !App().NoItems && !App().IsBusy;
    if (target.contains(QLatin1String("#val"))) {
        const int type = App().CurrentCollectionType;
        // For collection types 1 to 3 the "#val" link opens linked items instead of valuations.
        if (canOpen && type >= 1 && type <= 3) {
            Q_EMIT LinkedItemsRequested(itemId);
        } else if (canOpen) {
            Q_EMIT ValuationsRequested(itemId);
        }
    } else if (target.contains(QLatin1String("#mul"))) {
        if (canOpen) {
            Q_EMIT MediaRequested(itemId);
        }
    } else if (target.contains(QLatin1String("#cos"))) {
        if (canOpen) {
            Q_EMIT CostsRequested(itemId);
        }
    } else if (target.contains(QLatin1String("#sch"))) {
        // Search needs only a non-empty list, not a current item.
        if (!App().NoItems) {
            Q_EMIT SearchRequested();
        }
    } else if (target.contains(QLatin1String("#cap"))) {
        Q_EMIT CaptionsRequested();
    } else if (target.contains(QLatin1String("fullscreen.htm"))) {
        // The picture's link is the element that has just been clicked.
        view_->RunScript(
            QStringLiteral("(function(){var w=window.frames[%1];var a=w?w.document.activeElement:"
                           "null;return a?a.id:'';})()")
                .arg(kDetailFrame),
            [this](const QVariant& id) {
                const QString anchor = id.toString();
                bool ok = false;
                // Photograph anchors are "fsc" plus a number, so "fsc42" asks for photograph 42; a
                // non-numeric tail is ignored.
                const qint32 photo = anchor.mid(3).toInt(&ok);
                if (anchor.startsWith(QLatin1String("fsc")) && ok) {
                    Q_EMIT FullScreenRequested(photo);
                }
            });
    }
    // "apply" and every other link stay where they are: the APPLY links act
    // through their click handler.
}

bool uscItemForm::HasCurrentItem() const {
    return GetCurrentChattel() != nullptr;
}

bool uscItemForm::CurrentItemChanged() const {
    // Only the item's own changes count: the apply state is also switched
    // on for a moment while a save is announced.
    return model_->HasUnsavedChanges();
}

QString uscItemForm::CurrentItemTitle() const {
    // Empty when no item is loaded.
    const CItem* item = GetCurrentChattel();
    return item ? item->Title() : QString();
}

void uscItemForm::CancelCurrentItemChanges() {
    Guarded(kModule, "CancelCurrentItemChanges", [&] {
        // Only an item in an edit is cancelled; apply is turned off in either case.
        if (CItem* item = GetCurrentChattel(); item && item->IsEditing()) {
            item->CancelEdit();
        }
        model_->EnableApply(false);
    });
}

void uscItemForm::RestartEditing() {
    Guarded(kModule, "RestartEditing", [&] {
        CItem* item = GetCurrentChattel();
        if (!item) {
            return;
        }
        // Any edit in progress is dropped first, so the new edit starts from the stored values.
        if (item->IsEditing()) {
            item->CancelEdit();
        }
        item->BeginEdit();
        // The scroller is not refreshed and apply is off until the user changes something again.
        model_->SetRefreshScroller(false);
        model_->EnableApply(false);
        PopulateForm();
    });
}
