// ItemListPage: one page of a paged item list as the host reads it. The
// pages of a list are keyed by page number from 1 without gaps; a page
// record holds
//   "Page"     the caption shown ("1", "1/2"),
//   buttons    the page that each paging button opens, under the names the
//              list uses ("PageUp", "PageDown", and where a list has them
//              "PageFirst", "PageLast"); 0 hides the button,
//   "Num"      the number of items on the page,
//   per item i from 1 to "Num", its fields under the field name followed by
//              i ("Item3", "Monopoly3", "EmoneyPrice3").
// A page is frozen once built; the host reads it in place.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "frame/table.hpp"

namespace hall {

class ItemListPage {
 public:
  explicit ItemListPage(std::string_view caption) {
    page_.set("Page", caption);
    page_.set("Num", 0);
  }

  // The page that the paging button `name` opens; 0 hides the button.
  ItemListPage& button(std::string_view name, std::int64_t target) {
    page_.set(name, target);
    return *this;
  }

  // Appends item Num + 1 with its fields (field name, value); a nil value is
  // a field the item does not have.
  ItemListPage& item(std::initializer_list<std::pair<std::string_view, Value>> fields) {
    const std::string n = std::to_string(++count_);
    for (const auto& [name, value] : fields) page_.set(Value(std::string(name) + n), value);
    page_.set("Num", count_);
    return *this;
  }

  std::int64_t count() const noexcept { return count_; }
  TablePtr share() const { return Table::share(page_); }

 private:
  Table page_;
  std::int64_t count_ = 0;
};

// Field `field` of page `page` of a list (a table of pages keyed from 1): no
// value when the list, the page or the field is missing.
inline Value page_field(const Value& pages, const Value& page, const Value& field) { return pages[page][field]; }

}  // namespace hall
