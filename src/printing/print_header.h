#pragma once
// Everything of the print windows at once: the print host (print_host.h), the page pieces
// (print_page.h), the printed texts (print_texts.h) and the document forms (document_form.h).
#include "printing/document_form.h"
#include "printing/print_host.h"
#include "printing/print_page.h"
#include "printing/print_texts.h"
