# Stories: the records, the in-memory repository, the reading of stored stories
topwork_add_test(tst_storiesrepo SOURCES ${CMAKE_CURRENT_LIST_DIR}/stories/tst_storiesrepo.cpp
    LIBS Qt6::Network)
# The shared stories against a real CouchDB-compatible server the test starts on 127.0.0.1; the
# first run installs the server (pinned) into .cache/ with npm, which takes minutes.
topwork_add_test(tst_storiescloud SOURCES ${CMAKE_CURRENT_LIST_DIR}/stories/tst_storiescloud.cpp
    LIBS Qt6::Network
    ENV "TOPWORK_DOCDB_SERVER_SCRIPT=${PROJECT_SOURCE_DIR}/scripts/docdb-server.sh")
set_tests_properties(tst_storiescloud PROPERTIES TIMEOUT 2400 SKIP_REGULAR_EXPRESSION "SKIP   :")
