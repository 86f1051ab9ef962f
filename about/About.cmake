# Author values and version strings of the program, in one place. Included by
# about/CMakeLists.txt once the target ledgerix_about exists.

set(LEDGERIX_AUTHOR_NAME "Команда Ledgerix" CACHE STRING
    "Author's name: shown after \"Автор: \" in the About dialog and used as the e-mail display name")
set(LEDGERIX_AUTHOR_NAME_EN "The Ledgerix team" CACHE STRING
    "The author's name as the English window shows it")
set(LEDGERIX_AUTHOR_EMAIL "team@ledgerix.example" CACHE STRING
    "Author's e-mail address: the caption of the About dialog's e-mail link")
set(LEDGERIX_AUTHOR_SITE "www.ledgerix.example" CACHE STRING
    "Author's web-site address: the caption of the About dialog's web link")

# The version block: file and product version come from project().
set(LEDGERIX_FILE_VERSION "${PROJECT_VERSION}")
set(LEDGERIX_PRODUCT_VERSION "${PROJECT_VERSION}")
set(LEDGERIX_FILE_DESCRIPTION "Редактор статистики Kronlog")
set(LEDGERIX_INTERNAL_NAME "Ledgerix")
set(LEDGERIX_PRODUCT_NAME "Kronlog")
set(LEDGERIX_LEGAL_TRADEMARKS "Kronlog")
set(LEDGERIX_COMPANY_NAME "${LEDGERIX_AUTHOR_NAME}")
set(LEDGERIX_LEGAL_COPYRIGHT "© ${LEDGERIX_AUTHOR_NAME}")
set(LEDGERIX_ORIGINAL_FILENAME "ledgerix")

# Values become C++ string literals, so quotes and backslashes are escaped.
function(ledgerix_c_literal out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

foreach(name AUTHOR_NAME AUTHOR_NAME_EN AUTHOR_EMAIL AUTHOR_SITE FILE_VERSION PRODUCT_VERSION FILE_DESCRIPTION
        INTERNAL_NAME PRODUCT_NAME LEGAL_TRADEMARKS COMPANY_NAME LEGAL_COPYRIGHT
        ORIGINAL_FILENAME)
    ledgerix_c_literal(LEDGERIX_C_${name} "${LEDGERIX_${name}}")
endforeach()

set(LEDGERIX_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/about/BuildSettings.h.in
    ${LEDGERIX_GENERATED_DIR}/about/BuildSettings.h @ONLY)
target_include_directories(ledgerix_about PUBLIC ${LEDGERIX_GENERATED_DIR})
