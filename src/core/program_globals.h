#pragma once
// The program-wide values through which windows pass work to each other. The opener writes them
// just before it creates a window; the new window reads them when it is created or first shown.
// User-interface thread only.
#include <QPointer>
#include <QString>
#include <array>

class QWidget;
class TMAIN;

struct ProgramGlobals {
  // Environment, set by start-up.
  QString conn_string;
  QString install_id;
  QString app_path;
  QString cash_port_text;
  QString msg_lang;
  int embedded_max_connections = 0;
  bool embedded_multi_user = false;
  QString embedded_db_file;

  // Copies of the settings row, set by start-up.
  QString cfg_of_no;
  QString cfg_of_name;
  QString cfg_of_add1;
  QString cfg_of_add1_word;
  QString cfg_of_add2;
  QString cfg_of_add4;
  QString cfg_of_zip;
  QString cfg_of_tel;
  QString cfg_of_fax;    // never assigned
  QString cfg_of_email;  // never assigned
  QString cfg_have_vat;
  QString cfg_type_vat;
  QString cfg_accessory_name;
  QString print_place_word;

  // Login state.
  int login_level = 0;
  QString login_name;
  QString login_staff_no;
  QString login_staff_name;
  QString duty_staff_name;

  // Window parameters.
  QString front_sale_mode;
  int front_doc_kind = 0;
  int entry_doc_kind = 0;
  QString work_mode;
  int part_group = 0;
  int kitchen_list_mode = 0;
  int kitchen_group = 0;
  QString room_list_mode;
  QString table_list_mode;
  int best_buy_mode = 0;
  QString buy_sale_lod_mode;
  QString buy_sale_name_mode;
  QString sale_room_mode;
  QString cust_picker_mode;
  QString supp_picker_mode;
  int coupon_print_key = 0;

  // Print parameters.
  QString print_doc_no;
  int print_doc_kind = 0;
  int print_doc_variant = 0;
  QString print_place_no;
  QString place_no_text;
  // The database a print form reads (empty: conn_string); the embedded entry names its own file.
  QString print_conn_string;

  // Sticker options.
  QString label_code;
  QString label_name;
  std::array<bool, 30> label_slots{};
  double label_top_mm = 0;
  double label_left_mm = 0;
  int label_lines = 0;
  int label_print_name = 0;
  int label_name_align = 0;

  // Single-instance flags of the four document-entry windows.
  bool front_form_open = false;
  bool instock_form_open = false;
  bool work_form_open = false;
  bool move_order_form_open = false;

  // Server values of the product movement report; never assigned.
  QString server_user;
  QString server_password;
  QString server_host;
  QString server_port;

  // The main window.
  QPointer<TMAIN> MAIN;
};

ProgramGlobals &globals();

namespace shop { struct Settings; }
// The parts of start-up that need no start file (the program and the tests run the same code):
// the fixed environment values, and the copies of the settings row.
void applyStartDefaults(ProgramGlobals &g);
void applySettingsRow(ProgramGlobals &g, const shop::Settings &s);
// Back to the values at program start (tests).
void resetGlobals();
