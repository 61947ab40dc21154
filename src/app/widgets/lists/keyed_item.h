#pragma once

#include <QString>
#include <QWidget>

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace velto {

// Where an item stands in a `KeyedList`: the room before and after it along the list, how it
// lines up across the list and its share of the room the list has beyond what its items ask for.
// A grid places every item alike and reads none of it.
struct ItemPlace {
    int spaceBefore = 0;
    int spaceAfter = 0;
    Qt::Alignment alignment;
    int stretch = 0;
};

// One item of a keyed list (`KeyedItems`): its key, which follows it from one list to the next,
// what it shows (its inputs, a value of any type with ==) and how its widget is made from them.
// While the key comes back with equal inputs, its widget stays as it is.
class KeyedItem
{
public:
    // `build(inputs)` makes the widget. `build(inputs, previous)` may instead bring `previous` up to
    // date and hand it back (`updatedOrNew`): the widget the key had while its inputs were others,
    // null for a key new to the list.
    template <std::equality_comparable Inputs, typename Make>
    KeyedItem(QString key, Inputs inputs, Make build)
        : m_key(std::move(key)),
          m_shows(std::make_shared<const ShowsOf<Inputs, Make>>(std::move(inputs), std::move(build)))
    {
    }

    // An item that shows the same whenever it is listed.
    template <std::invocable Make>
    KeyedItem(QString key, Make build)
        : KeyedItem(std::move(key), std::monostate{}, [build = std::move(build)](std::monostate) { return build(); })
    {
    }

    [[nodiscard]] const QString &key() const { return m_key; }
    // Whether the widget made for `other` shows this item too: the same maker on equal inputs.
    [[nodiscard]] bool showsAs(const KeyedItem &other) const { return m_shows->showsAs(*other.m_shows); }
    [[nodiscard]] QWidget *make(QWidget *previous) const { return m_shows->make(previous); }

    [[nodiscard]] const ItemPlace &place() const { return m_place; }
    [[nodiscard]] KeyedItem placed(ItemPlace place) &&
    {
        m_place = place;
        return std::move(*this);
    }

private:
    struct Shows {
        virtual ~Shows() = default;
        [[nodiscard]] virtual bool showsAs(const Shows &other) const = 0;
        [[nodiscard]] virtual QWidget *make(QWidget *previous) const = 0;
    };

    template <typename Inputs, typename Make>
    struct ShowsOf final : Shows {
        ShowsOf(Inputs shown, Make build) : inputs(std::move(shown)), maker(std::move(build)) {}

        [[nodiscard]] bool showsAs(const Shows &other) const override
        {
            const auto *same = dynamic_cast<const ShowsOf *>(&other);
            return same != nullptr && same->inputs == inputs;
        }

        [[nodiscard]] QWidget *make(QWidget *previous) const override
        {
            if constexpr (std::is_invocable_v<const Make &, const Inputs &, QWidget *>)
                return maker(inputs, previous);
            else
                return maker(inputs);
        }

        Inputs inputs;
        Make maker;
    };

    QString m_key;
    std::shared_ptr<const Shows> m_shows;
    ItemPlace m_place;
};

// For a maker that keeps its widget when the inputs change: `previous` given them through its
// `setData` when it is a `W`, else a new `W` made from them.
template <typename W, typename... Data>
[[nodiscard]] W *updatedOrNew(QWidget *previous, Data &&...data)
{
    if (auto *kept = qobject_cast<W *>(previous)) {
        kept->setData(std::forward<Data>(data)...);
        return kept;
    }
    return new W(std::forward<Data>(data)...);
}

} // namespace velto
