#pragma once

#include <QList>

#include <optional>

namespace vexa::lib {

class ArrayUtils {
public:
    // A new list of the same elements (pointers stay pointers to the same objects); no list, none.
    template <class T>
    static std::optional<QList<T>> clone(const std::optional<QList<T>>& list) {
        if (!list) return std::nullopt;
        return QList<T>(list->cbegin(), list->cend());
    }
    template <class T>
    static QList<T> clone(const QList<T>& list) {
        return QList<T>(list.cbegin(), list.cend());
    }

    // Takes out of `list`, from the last element to the first, every element that `unwanted` holds
    // (pointers by identity, values by value). Whether anything was taken out.
    template <class T>
    static bool removeItems(QList<T>& list, const QList<T>& unwanted) {
        bool removed = false;
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            if (unwanted.contains(list.at(i))) {
                list.removeAt(i);
                removed = true;
            }
        }
        return removed;
    }
};

} // namespace vexa::lib
