#include "core/program_globals.h"

#include "core/orvyfunc.h"
#include "shop/settings.h"

ProgramGlobals &globals() {
  static ProgramGlobals g;
  return g;
}

void resetGlobals() { globals() = ProgramGlobals{}; }

void applyStartDefaults(ProgramGlobals &g) {
  g.msg_lang = "0";
  g.embedded_max_connections = 5;
  g.embedded_multi_user = true;
}

void applySettingsRow(ProgramGlobals &g, const shop::Settings &s) {
  if (!s.found) return;   // no row: the copies stay empty
  g.cfg_of_no = s.of_no;
  g.cfg_of_name = s.of_name;
  g.cfg_of_add1 = s.of_add1;
  g.cfg_of_add1_word = FirstWord(g.cfg_of_add1);
  g.cfg_of_add2 = s.of_add2;
  g.cfg_of_add4 = s.of_add4;
  g.cfg_of_zip = s.of_zip;
  g.cfg_of_tel = s.of_tel;
  // The VAT codes as the windows that read them compare them: a have_vat outside "0" and "1" is
  // empty (the reports then take both kinds), type_vat as stored.
  g.cfg_have_vat = s.vatSystemCode();
  g.cfg_type_vat = s.vatStyleCode;
  g.cfg_accessory_name = s.accessoryName;
  g.print_place_word = g.cfg_accessory_name;
}
