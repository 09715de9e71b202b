/*
 * Declares a resource store that works through a queue of batches with one loader. Getters return
 * what is ready and otherwise queue the address, so an empty result means the content may come
 * later. A requester that passed events is remembered with the serial of its batch, and that
 * number leads the finished batch back to it. Built movies and parsed documents are cached by
 * address, apart from the loader's own data.
 */
#pragma once

#include "framework/Injector.h"
#include "lib/model/IResModel.h"
#include "platform/loader/MovieLoader.h"
#include "platform/loader/ResourceLoader.h"

#include <QHash>
#include <QList>
#include <memory>

namespace vexa::lib {

class IResParser;

class ResModel : public IResModel, public fw::Actor {
public:
    // The type decides what follows the download: "mc", "ppt" and "office" are built into movies,
    // the others end with the load.
    static inline const QString RES_CLIENT_CONFIG = QStringLiteral("initClientConfig");
    static inline const QString RES_INIT = QStringLiteral("initRes");
    static inline const QString RES_SMILEY = QStringLiteral("smileyRes");
    static inline const QString RES_SPRITE = QStringLiteral("sprite");
    static inline const QString RES_MC = QStringLiteral("mc");
    static inline const QString RES_PPT = QStringLiteral("ppt");
    static inline const QString RES_OFFICE = QStringLiteral("office");
    static inline const QString RES_BITMAP = QStringLiteral("bitmap");
    static inline const QString RES_XML = QStringLiteral("xml");
    static inline const QString RES_TMCS = QStringLiteral("tmcs");
    static inline const QString RES_REC = QStringLiteral("res_rec");

    // The mode is stored for others to read; it starts at 0, which is none of these values.
    static constexpr int LOCAL_MODE = 1;
    static constexpr int NOMAL_MODE = 2;
    static constexpr int AIR_MODE = 3;

    ResModel();
    ~ResModel() override;

    int mode() const override { return mode_; }
    void setMode(int mode) override { mode_ = mode; }
    void init() override;
    void initTMCSRes(const QDomDocument& manifest) override;
    QString getResType(const QString& resId) const override;
    QVariant getRes(const QString& url) const override;
    QVariant getSprite(const QString& url) override;
    // events holds the start event at index 0 and the completion at index 1; with fewer than two
    // entries no event of the caller is sent.
    platform::ClipMoviePtr getMovieClip(const QString& url, const LoadEventPair& events = {}) override;
    platform::ClipMoviePtr getPPT(const QString& url, const LoadEventPair& events = {}) override;
    platform::ClipMoviePtr getOffice(const QString& url, const LoadEventPair& events = {}) override;
    QImage getBitmap(const QString& url, const LoadEventPair& events = {}) override;
    QDomDocument getXML(const QString& url) override;
    // ids go with urls by position and may be shorter; addresses beyond them are loaded without an
    // id.
    void addLoad(const QStringList& urls, const QString& type, const QStringList& ids = {}) override;
    void clear() override;
    void reset() override;

    // How many batches wait, the one loading included.
    int queuedCount() const { return int(queue_.size()); }

private:
    struct Batch {
        // Counts up from 1, which leaves 0 free to mean that an address is not queued.
        quint64 serial = 0;
        QStringList urls;
        QString type;
        QStringList ids;
    };
    // A requester waiting for the batch that loads its address.
    struct Pending {
        quint64 batch = 0;
        QString url;
        QString type;
        // Holds at least two events, which request checks before storing it; answer reads index 1
        // without asking again.
        LoadEventPair events;
    };
    using MovieCache = QHash<QString, std::shared_ptr<platform::MovieLoader>>;
    // Null until a manifest with a known version was read; getResType gives an empty string until
    // then.
    std::shared_ptr<IResParser> tmcsParser_;

    platform::ClipMoviePtr getMovie(const QString& url, const QString& type, MovieCache& cache,
                                    const LoadEventPair& events);
    // The serial of the queued batch holding the address, or 0.
    quint64 queuedBatchOf(const QString& url) const;
    bool isQueued(const QString& url) const { return queuedBatchOf(url) != 0; }
    void request(const QString& url, const QString& type, const LoadEventPair& events);
    void load();
    void onLoaderComplete();
    void onLoaderError(const QString& text);
    void buildMovie(const Batch& batch, MovieCache& cache, bool stopAtFirstFrame);
    void loaded();
    void answer(quint64 batch);
    QVariant contentFor(const QString& type, const QString& url) const;
    void startNext();

    int mode_ = 0;
    std::unique_ptr<platform::ResourceLoader> loader_;
    // The batch in progress stays first until it ends, and new ones join at the back.
    QList<Batch> queue_;
    quint64 nextSerial_ = 1;
    // A batch is between its start and its end (its movie may still be building while the
    // loader itself is idle).
    bool busy_ = false;
    MovieCache movieCache_;
    MovieCache officeCache_;
    // Emptied by init alone; clear and reset leave it as it is.
    QHash<QString, QDomDocument> xmlCache_;
    QList<Pending> pending_;
};

} // namespace vexa::lib
