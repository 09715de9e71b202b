/*
 * Keeps key-value pairs in one process-wide map. The map sits in an optional, so a store not yet
 * opened differs from an open, empty one; init must run before setValue has any effect. The active
 * flag is separate and follows the last write report.
 */
#include "lib/utils/FlashCookie.h"

#include <QVariantMap>

#include <optional>

namespace vexa::lib {

namespace {
struct Store {
    std::optional<QVariantMap> data;
    bool active = false;
};

Store& store() {
    static Store s;
    return s;
}
} // namespace

// A repeated call keeps the values already stored.
void FlashCookie::init() {
    if (!store().data) store().data = QVariantMap{};
}

bool FlashCookie::isOpen() {
    return store().data.has_value();
}

bool FlashCookie::isActive() {
    return store().active;
}

// A key stored with a null value counts as absent.
bool FlashCookie::contains(const QString& key) {
    const auto& data = store().data;
    if (!data) return false;
    const QVariant value = data->value(key);
    return value.isValid() && !value.isNull();
}

QVariant FlashCookie::getValue(const QString& key) {
    return contains(key) ? store().data->value(key) : QVariant();
}

void FlashCookie::setValue(const QString& key, const QVariant& value) {
    if (!store().data) return;
    store().data->insert(key, value);
    doFlush();
}

void FlashCookie::doFlush() {
    // The in-memory store has nothing to write and so never reports.
}

// Empties the map but leaves the store open.
void FlashCookie::removeAll() {
    if (store().data) store().data->clear();
}

void FlashCookie::onWriteReport(bool succeeded) {
    store().active = succeeded;
    if (!succeeded) removeAll();
}

} // namespace vexa::lib
