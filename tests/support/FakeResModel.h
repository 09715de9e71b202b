#pragma once

#include "framework/Injector.h"
#include "lib/events/ILoadEvent.h"
#include "lib/model/IResModel.h"

#include <QHash>
#include <QStringList>

namespace vexa::test {

// A resource model that loads nothing: it keeps every request as "kind url" (with " +events" when
// an event pair came along), raises the start event of a pair, and answers at once from what the
// test has put in as loaded, as the real model answers from its cache.
class FakeResModel final : public fw::Actor, public lib::IResModel {
public:
    int mode() const override { return 0; }
    void setMode(int) override {}
    void init() override {}
    void initTMCSRes(const QDomDocument&) override {}
    QString getResType(const QString&) const override { return {}; }
    QVariant getRes(const QString& url) const override { return loaded.value(url); }
    QVariant getSprite(const QString& url) override { return loaded.value(url); }
    platform::ClipMoviePtr getMovieClip(const QString& url, const lib::LoadEventPair& events = {}) override {
        return answer("mc", url, events).value<platform::ClipMoviePtr>();
    }
    platform::ClipMoviePtr getPPT(const QString& url, const lib::LoadEventPair& events = {}) override {
        return answer("ppt", url, events).value<platform::ClipMoviePtr>();
    }
    platform::ClipMoviePtr getOffice(const QString& url, const lib::LoadEventPair& events = {}) override {
        return answer("office", url, events).value<platform::ClipMoviePtr>();
    }
    QImage getBitmap(const QString& url, const lib::LoadEventPair& events = {}) override {
        return answer("bitmap", url, events).value<QImage>();
    }
    QDomDocument getXML(const QString&) override { return {}; }
    void addLoad(const QStringList& urls, const QString& type, const QStringList& = {}) override {
        requests << type + " " + urls.join(',');
    }
    void clear() override {}
    void reset() override {}

    QStringList requests;
    QHash<QString, QVariant> loaded;

private:
    QVariant answer(const QString& kind, const QString& url, const lib::LoadEventPair& events) {
        requests << kind + " " + url + (events.size() >= 2 ? " +events" : "");
        const QVariant content = loaded.value(url);
        if (events.size() < 2) return content;
        if (!content.isValid()) {
            dispatch(*events.at(0));
            return {};
        }
        if (auto* load = dynamic_cast<lib::ILoadEvent*>(events.at(1).get())) load->setContent(content);
        dispatch(*events.at(1));
        return content;
    }
};

} // namespace vexa::test
