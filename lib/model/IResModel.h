#pragma once

#include "framework/Event.h"
#include "platform/loader/ClipMovie.h"

#include <QDomDocument>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace vexa::lib {

// A requester's own pair of events for one document load: the start event first, the completion
// event (an ILoadEvent, which gets the loaded object in `content`) second.
using LoadEventPair = QList<std::shared_ptr<fw::Event>>;

// The one resource model: a first-in, first-out queue of load batches, one loading at a time, with
// caches of what was loaded.
class IResModel {
public:
    virtual ~IResModel() = default;

    virtual int mode() const = 0;
    virtual void setMode(int mode) = 0;
    virtual void init() = 0;
    virtual void initTMCSRes(const QDomDocument& manifest) = 0;
    virtual QString getResType(const QString& resId) const = 0;
    virtual QVariant getRes(const QString& url) const = 0;
    virtual QVariant getSprite(const QString& url) = 0;
    virtual platform::ClipMoviePtr getMovieClip(const QString& url, const LoadEventPair& events = {}) = 0;
    virtual platform::ClipMoviePtr getPPT(const QString& url, const LoadEventPair& events = {}) = 0;
    virtual platform::ClipMoviePtr getOffice(const QString& url, const LoadEventPair& events = {}) = 0;
    virtual QImage getBitmap(const QString& url, const LoadEventPair& events = {}) = 0;
    virtual QDomDocument getXML(const QString& url) = 0;
    virtual void addLoad(const QStringList& urls, const QString& type, const QStringList& ids = {}) = 0;
    virtual void clear() = 0;
    virtual void reset() = 0;
};

} // namespace vexa::lib
