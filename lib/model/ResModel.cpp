/*
 * Loads resources in batches, one batch at a time, and reports by events. addLoad queues a batch
 * and load gives the first one to the loader. When the loader is done, onLoaderComplete either
 * ends the batch or has a movie built from it first; loaded then takes it off the queue,
 * dispatches COMPLETE, answers the waiting requesters and starts the next. A failure drops the
 * first batch together with its requesters. init has to come before requests, since it creates the
 * loader and empties the queue.
 */
#include "lib/model/ResModel.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/ILoadEvent.h"
#include "lib/events/LoadEvent.h"
#include "lib/service/parse/IResParser.h"
#include "lib/tmcs/ParserFactory.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {

QVariantList toList(const QStringList& urls) {
    QVariantList out;
    for (const QString& u : urls)
        out.append(u);
    return out;
}

// Batches of these types are fetched as raw bytes and become usable after MovieLoader has built
// them.
bool isMovieType(const QString& type) {
    return type == ResModel::RES_MC || type == ResModel::RES_PPT || type == ResModel::RES_OFFICE;
}

// Gives the completion event of a pair its content; false when the pair has no completion that
// can carry one.
bool fill(const LoadEventPair& events, const QVariant& content) {
    if (events.size() < 2) return false;
    if (auto* load = dynamic_cast<ILoadEvent*>(events.at(1).get())) {
        load->setContent(content);
        return true;
    }
    if (auto* file = dynamic_cast<FileLoadEvent*>(events.at(1).get())) {
        file->setContent(content);
        return true;
    }
    return false;
}

} // namespace

ResModel::ResModel() = default;
ResModel::~ResModel() = default;

void ResModel::init() {
    // The old loader may be the one whose notice is running now.
    if (loader_) {
        loader_->removeAll();
        // release gives up ownership without deleting, and deleteLater leaves the deletion to the
        // event loop, after the running notice has returned.
        loader_.release()->deleteLater();
    }
    loader_ = std::make_unique<platform::ResourceLoader>();
    loader_->setOnComplete([this] { onLoaderComplete(); });
    loader_->setOnError([this](const QString& text) { onLoaderError(text); });
    // nextSerial_ is not set back here, so a serial from before this call cannot match a batch
    // queued after it.
    queue_.clear();
    busy_ = false;
    movieCache_.clear();
    officeCache_.clear();
    xmlCache_.clear();
    pending_.clear();
}

void ResModel::initTMCSRes(const QDomDocument& manifest) {
    const QDomElement root = manifest.documentElement();
    // A missing or unreadable version counts as 0 when the parser is chosen.
    const double version = root.attribute(QStringLiteral("version")).toDouble();
    auto parser = inject<ParserFactory>()->getResourceParser(version);
    if (!parser) {
        Logger::log_fc(QStringLiteral("res"),
                       QStringLiteral("courseware manifest of version %1 has no parser")
                           .arg(root.attribute(QStringLiteral("version"))));
        return;
    }
    const QVariantMap parsed = parser->parser(root).toMap();
    // Kept after parsing, because getResType asks it for the type of an id later on.
    tmcsParser_ = std::move(parser);
    addLoad(parsed.value(QStringLiteral("list")).toStringList(), RES_TMCS,
            parsed.value(QStringLiteral("ids")).toStringList());
}

QString ResModel::getResType(const QString& resId) const {
    return tmcsParser_ ? tmcsParser_->getType(resId) : QString();
}

QVariant ResModel::getRes(const QString& url) const {
    return loader_ ? loader_->content(url) : QVariant();
}

// A caller that gets an invalid value is not recorded as waiting; it has to ask again after the
// COMPLETE event of the sprite batch.
QVariant ResModel::getSprite(const QString& url) {
    QVariant shown = loader_ ? loader_->displayContent(url) : QVariant();
    if (shown.isValid()) return shown;
    addLoad({url}, RES_SPRITE);
    return {};
}

platform::ClipMoviePtr ResModel::getMovieClip(const QString& url, const LoadEventPair& events) {
    return getMovie(url, RES_MC, movieCache_, events);
}

platform::ClipMoviePtr ResModel::getPPT(const QString& url, const LoadEventPair& events) {
    return getMovie(url, RES_PPT, movieCache_, events);
}

platform::ClipMoviePtr ResModel::getOffice(const QString& url, const LoadEventPair& events) {
    return getMovie(url, RES_OFFICE, officeCache_, events);
}

platform::ClipMoviePtr ResModel::getMovie(const QString& url, const QString& type, MovieCache& cache,
                                          const LoadEventPair& events) {
    const auto cached = cache.value(url);
    // An entry without content is a movie still being built or one that failed, so it counts as a
    // miss.
    if (cached && cached->content()) {
        // On a hit the completion is dispatched before this returns, and the start event is not
        // sent at all.
        if (fill(events, QVariant::fromValue(cached->content()))) dispatch(*events.at(1));
        return cached->content();
    }
    // Anything the loader still holds for this address is dropped so that it is loaded afresh.
    // While the address is queued it must stay, because its batch still needs the data.
    if (!isQueued(url) && loader_) loader_->remove(url);
    request(url, type, events);
    return nullptr;
}

QImage ResModel::getBitmap(const QString& url, const LoadEventPair& events) {
    Logger::log_fc(QStringLiteral("res"), QStringLiteral("getBitmap ") + url);
    QImage picture = loader_ ? loader_->image(url) : QImage();
    if (!picture.isNull()) {
        if (fill(events, picture)) dispatch(*events.at(1));
        return picture;
    }
    request(url, RES_BITMAP, events);
    return {};
}

// The start event goes out now; the completion waits for whichever batch loads the address, the
// one queued by this request or one queued before it.
void ResModel::request(const QString& url, const QString& type, const LoadEventPair& events) {
    const bool paired = events.size() >= 2;
    if (paired) dispatch(*events.at(0));
    addLoad({url}, type);
    // Asked after addLoad, so an address that was queued before gives the serial of that older
    // batch. An empty address is not queued, gives 0, and no requester is kept for it.
    const quint64 batch = queuedBatchOf(url);
    if (paired && batch) pending_.append({batch, url, type, events});
}

// The first call after the load parses the bytes and caches the document. An address not yet
// loaded is queued, and the caller asks again later.
QDomDocument ResModel::getXML(const QString& url) {
    if (loader_ && loader_->isLoaded(url)) {
        auto it = xmlCache_.constFind(url);
        if (it != xmlCache_.constEnd()) return *it;
        QDomDocument doc;
        const auto parsed = doc.setContent(loader_->bytes(url));
        if (!parsed) {
            Logger::log_fc(QStringLiteral("res"), QStringLiteral("not an XML document: ") + url);
            return {};
        }
        // Copies of a QDomDocument share one tree, so a change made by a caller shows in the
        // cached document too.
        xmlCache_.insert(url, doc);
        return doc;
    }
    addLoad({url}, RES_XML);
    return xmlCache_.value(url);
}

void ResModel::addLoad(const QStringList& given, const QString& type, const QStringList& givenIds) {
    // An empty address names nothing; loading it would only fail the whole batch.
    QStringList urls, ids;
    for (int i = 0; i < given.size(); ++i) {
        if (given.at(i).isEmpty()) {
            Logger::log_fc(QStringLiteral("res"),
                           QStringLiteral("empty address left out of a ") + type + " batch");
            continue;
        }
        urls.append(given.at(i));
        // Ids belong to addresses by position, so the id of an empty address goes with it: "a",
        // "", "c" with ids 1, 2, 3 leaves "a", "c" with 1, 3.
        if (i < givenIds.size()) ids.append(givenIds.at(i));
    }
    if (urls.isEmpty()) return;
    // A batch sharing an address with a queued one is not added. That keeps an address in one
    // queued batch at most, which queuedBatchOf relies on.
    for (const QString& url : urls)
        if (isQueued(url)) return;
    queue_.append({nextSerial_++, urls, type, ids});
    // While another batch is in progress the new one just waits; startNext gets to it.
    if (!busy_ && loader_) load();
}

quint64 ResModel::queuedBatchOf(const QString& url) const {
    for (const Batch& b : queue_)
        if (b.urls.contains(url)) return b.serial;
    return 0;
}

void ResModel::load() {
    if (queue_.isEmpty()) return;
    // Set before the loader starts and before START goes out, so that a batch added by a listener
    // is queued and does not start a second load.
    busy_ = true;
    const Batch& head = queue_.first();
    platform::ResourceLoader::Limits limits;
    // The limits are read again for each batch, so a changed configuration takes effect with the
    // next one.
    limits.pictureBytes = ClientConfig::pictureBytes;
    limits.packageBytes = ClientConfig::packageBytes;
    limits.textBytes = ClientConfig::textBytes;
    limits.stallMs = ClientConfig::stallTime;
    loader_->setLimits(limits);
    for (int i = 0; i < head.urls.size(); ++i) {
        platform::ResourceLoader::Options options;
        if (i < head.ids.size()) options.id = head.ids.at(i);
        options.rawBytes = isMovieType(head.type);
        loader_->add(head.urls.at(i), options);
    }
    loader_->start();
    dispatch(LoadEvent(LoadEvent::START, head.type, toList(head.urls)));
}

void ResModel::onLoaderComplete() {
    if (queue_.isEmpty()) return;
    // A copy, because the batch can leave the queue through loaded or onLoaderError while it is
    // still being used here.
    const Batch head = queue_.first();
    // A movie batch stays open until its movie is built; the other types end right away.
    if (head.type == RES_MC || head.type == RES_PPT)
        buildMovie(head, movieCache_, head.type == RES_MC);
    else if (head.type == RES_OFFICE)
        buildMovie(head, officeCache_, false);
    else
        loaded();
}

// Documents are built apart from the application: a package is only read, and an "mc" movie is
// stopped on its first frame so it does not play by itself.
void ResModel::buildMovie(const Batch& batch, MovieCache& cache, bool stopAtFirstFrame) {
    // Builds the first address alone, which suits the movie getters: they queue one address per
    // batch.
    const QString url = batch.urls.value(0);
    auto movie = std::make_shared<platform::MovieLoader>();
    // The cache holds the movie while it loads, since the local pointer ends with this function.
    // Until then its content is empty, which getMovie checks.
    cache.insert(url, movie);
    if (stopAtFirstFrame) movie->setOnInit([](platform::ClipMovie& m) { m.gotoAndStop(1); });
    movie->setOnComplete([this] { loaded(); });
    // A document that is no movie would otherwise leave its batch open for ever.
    movie->setOnError([this, url](const QString& text) { onLoaderError(url + ": " + text); });
    if (auto package = loader_->clip(url))
        movie->loadPackage(package);
    else
        movie->loadBytes(loader_->bytes(url));
}

void ResModel::loaded() {
    if (queue_.isEmpty()) return;
    // Taken off before anyone is told, so a listener asking for the same address is not tied to a
    // finished batch. busy_ is still set, so whatever listeners add waits for startNext.
    const Batch head = queue_.takeFirst();
    dispatch(LoadEvent(LoadEvent::COMPLETE, head.type, toList(head.urls)));
    // Comes after the general COMPLETE event, so listeners of the batch hear of it before the
    // single requesters do.
    answer(head.serial);
    startNext();
}

void ResModel::answer(quint64 batch) {
    // The requesters due are moved out first, because dispatching to them can bring new requests
    // that append to pending_ and would invalidate the iterator.
    QList<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->batch == batch) {
            due.append(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& p : due) {
        const QVariant content = contentFor(p.type, p.url);
        if (!content.isValid())
            Logger::log_fc(QStringLiteral("res"), QStringLiteral("unexpected resource type ") + p.type);
        // The completion is dispatched even when nothing was found; its content is then an invalid
        // value.
        fill(p.events, content);
        dispatch(*p.events.at(1));
    }
}

QVariant ResModel::contentFor(const QString& type, const QString& url) const {
    if (type == RES_BITMAP) {
        const QImage picture = loader_ ? loader_->image(url) : QImage();
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
    // "mc" and "ppt" movies share one cache and "office" has its own; a type without a cache gives
    // an invalid value.
    const MovieCache* cache =
        type == RES_OFFICE ? &officeCache_ : (isMovieType(type) ? &movieCache_ : nullptr);
    if (!cache) return {};
    const auto movie = cache->value(url);
    return movie && movie->content() ? QVariant::fromValue(movie->content()) : QVariant();
}

void ResModel::onLoaderError(const QString& text) {
    Logger::log_fc(QStringLiteral("resModel"), text);
    QVariantList all;
    for (const Batch& b : queue_)
        all.append(QVariant(toList(b.urls)));
    const QString type = queue_.isEmpty() ? QString() : queue_.first().type;
    // Names the addresses of all queued batches but the type of the first one, which is the batch
    // that failed and is dropped below.
    dispatch(LoadEvent(LoadEvent::ERROR, type, all));
    if (loader_) loader_->removeFailed();
    if (!queue_.isEmpty()) {
        const quint64 failed = queue_.takeFirst().serial;
        // Requesters of the failed batch get no completion event; the ERROR event is what they can
        // listen for.
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                      [failed](const Pending& p) { return p.batch == failed; }),
                       pending_.end());
    }
    startNext();
}

void ResModel::startNext() {
    // Cleared even when nothing waits, so that the next addLoad can start at once.
    busy_ = false;
    if (!queue_.isEmpty() && loader_) load();
}

void ResModel::clear() {
    if (loader_) loader_->removeFailed();
}

void ResModel::reset() {
    // Empties the loader but not the movie and XML caches, so getMovieClip still returns a movie
    // that was built before.
    if (loader_) loader_->removeAll();
}

} // namespace vexa::lib
