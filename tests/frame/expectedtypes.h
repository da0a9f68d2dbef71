/*
 * Holds a fixed table of the 58 action types, against which the plug-in tests and the host program
 * tests compare what they get back. A row ties a catalogue index to what the action there must
 * report: type name, groups, help topic, start values, form and icon. The rows rise by index but
 * leave out 3 and 11, where the catalogue gives a marker instead of an action, so position and
 * index part from the fourth row on. Tests loop over positions and take the index from the row,
 * and some of them use the position to match lines of output.
 */
#pragma once

// The action types as the host must see them, in catalogue order.
#include <QStringList>
#include <QVector>

// A plain aggregate, filled by position from the braces in the table. The order of the members is
// therefore the order of the values in a row, and a member put in the middle would shift the
// values behind it in all 58 rows.
struct ExpectedType {
    // The number handed to getActionPrototype, not the place in the table. GetEmails_teaser sits
    // at position 3 with index 4, ASN1Decoder_teaser at position 10 with index 12, and the last
    // row at position 57 with index 59.
    int index;
    // Must differ from row to row, since everyIndexIsListed counts the distinct names. The
    // comparison is exact, so the mixed case counts: SendSMSsmpp_teaser but readExcel_teaser. The
    // same text is the type attribute in a saved document.
    const char* typeName;
    // The order within the list matters, because the lists are compared element by element and the
    // host prints them joined by commas. RemovePrefix_teaser must give 300_Graph Mining before
    // 200_Cleaning. An empty list is a valid value and prints as an empty field.
    QStringList groups;
    // At most 31 characters, which types() checks; 10_8_1_streaming_data_processin uses them to
    // the full. Several types may share a topic, as the graph mining ones do. A type without a
    // topic has an empty text here, and its action must still send a text that is not null.
    const char* helpTopic;
    // The start values are checked twice: on a new prototype and again on an action rebuilt from
    // XML, which must begin with them whatever the prototype held by then.
    int baseValueA;
    int baseValueB;
    // True just for writeReport_teaser, index 26. The host prints it as a number, so that row
    // reads C=1.
    bool baseFlagC;
    // In this table the value is 2 exactly where baseValueA is 2, and 0 in the other rows.
    int baseValueD;
    // The object name of the form inside the panel. It cannot be worked out from the type name:
    // writeQVX_teaser has interface_actionWriteCSVClass, and the first letter is sometimes small.
    const char* formName;
    // A file name below the resource folder :/BrivantoTeaser/. Two types may name the same file,
    // as indexes 41 and 42 do with mqttSubscribe.png, yet each class keeps a pixmap of its own.
    const char* iconFile;
};

// Returns a reference to the one table, which stays valid until the program ends, so callers may
// keep references to its rows. The result is const, so reading a row by position does not make the
// vector detach.
inline const QVector<ExpectedType>& expectedTypes()
{
    // Built on the first call and kept. A new type needs its row at the place its index calls for,
    // and the counts of 58 written out in the tests must grow with it.
    static const QVector<ExpectedType> types = {
        {0, "SendEmail_teaser", {}, "5_25_7_send_e_mails", 2, 0, false, 2, "Interface_ActionSendEmails", "sendEmails.png"},
        {1, "SendSMSsmpp_teaser", {}, "5_25_8_send_sms_with_smpp_proto", 2, 0, false, 2, "Interface_ActionSendSMSsmpp", "SMS_smpp.png"},
        {2, "SendSMSHttp_teaser", {}, "5_25_9_send_sms_with_http_proto", 2, 0, false, 2, "Interface_ActionSendSMS", "SMS_http.png"},
        {4, "GetEmails_teaser", QStringList{"Uncommon"}, "", 1, 0, false, 0, "Interface_ActionGetEmails", "getEmails.png"},
        {5, "mergeSortInput_teaser", QStringList{"Uncommon"}, "5_2_15_merge_sort_input", 1, 0, false, 0, "Interface_actionMergeSortInput", "mergeSortInput.png"},
        {6, "multithreadRun_teaser", QStringList{"050_Run Control"}, "5_3_2_multithread_run", 0, 0, false, 0, "Interface_actionMultithreadRun", "multithreadRun1.png"},
        {7, "SMSQuery_teaser", QStringList{"Uncommon"}, "5_2_13_query_sms_delivery_statu", 1, 0, false, 0, "Interface_ActionCheckSMS", "SMSin.png"},
        {8, "AssignmentSolver_teaser", QStringList{"400_Operational Research"}, "5_15_1_assignment_solver_high_", 0, 2, false, 0, "Interface_actionAssignmentSolver", "3dman.png"},
        {9, "KNN_teaser", QStringList{"400_Operational Research"}, "5_15_2_knn_high_speed_action_", 0, 0, false, 0, "Interface_ActionKNN", "knn.png"},
        {10, "DatasetReduction_teaser", QStringList{"400_Operational Research"}, "5_15_3_dataset_reduction_high_", 0, 0, false, 0, "Interface_actionDatasetReduction", "shrink.png"},
        {12, "ASN1Decoder_teaser", QStringList{"Uncommon"}, "", 1, 0, false, 0, "interface_asn1CDRDecoder", "phone_cdr.png"},
        {13, "SliceNet_teaser", QStringList{"300_Graph Mining"}, "5_8_ta_graph_mining_ta_trans", 0, 0, false, 0, "Interface_SliceNet", "network_of_people.png"},
        {14, "CommunityDetection_teaser", QStringList{"300_Graph Mining"}, "5_8_ta_graph_mining_ta_trans", 0, 0, false, 0, "interface_ActionCommunityDetection", "community_detection.png"},
        {15, "RemovePrefix_teaser", QStringList{"300_Graph Mining", "200_Cleaning"}, "", 0, 0, false, 0, "Interface_removePrefix", "removePrefix.png"},
        {16, "SwapAB_teaser", QStringList{"300_Graph Mining"}, "", 0, 0, false, 0, "Interface_ActionSwapAB", "swapAB.png"},
        {17, "Antenna196Decoder_teaser", QStringList{"Uncommon"}, "", 1, 0, false, 0, "Interface_ActionAntenna196Decoder", "antenna.png"},
        {18, "BTSDecoder_teaser", QStringList{"Uncommon"}, "", 1, 0, false, 0, "Interface_ActionBTSDecoder", "bts.png"},
        {19, "Encrypt_teaser", QStringList{"800_Other"}, "5_23_1_ecnrypt_high_speed_act", 0, 0, false, 0, "interface_actionEncrypt", "chest.png"},
        {20, "BagOfWord_teaser", QStringList{"350_Text Mining"}, "5_9_4_bag_of_word_high_speed_", 0, 2, false, 0, "Interface_actionBagOfWordClass", "bagofword.png"},
        {21, "PhoneticEncoding_teaser", QStringList{"350_Text Mining"}, "5_9_2_phonetic_encoding_high_s", 0, 0, false, 0, "Interface_ActionPhoneticEncoding", "speak.png"},
        {22, "CorrectSpelling_teaser", QStringList{"200_Cleaning", "350_Text Mining"}, "5_9_1_correct_spelling__high_sp", 0, 0, false, 0, "Interface_ActionCorrectSpelling", "checkSpelling.png"},
        {23, "NodeAnalysis_teaser", QStringList{"300_Graph Mining"}, "5_8_ta_graph_mining_ta_trans", 0, 0, false, 0, "Interface_ActionNodeAnalysis", "NodeAnalysis.png"},
        {24, "SignificanceLevel_teaser", QStringList{"300_Graph Mining"}, "5_8_ta_graph_mining_ta_trans", 0, 0, false, 0, "Interface_ActionSignificanceLevel", "SignificanceLevel.png"},
        {25, "Leadership_teaser", QStringList{"300_Graph Mining"}, "5_8_ta_graph_mining_ta_trans", 0, 2, false, 0, "Interface_ActionLeadership", "Crown.png"},
        {26, "writeReport_teaser", {}, "5_25_10_ms_office_charts_report", 2, 1, true, 2, "interface_actionWriteReportClass", "writeReport.png"},
        {27, "readExcel_teaser", QStringList{"Common"}, "5_2_9_excel_file_reader", 1, 0, false, 0, "Interface_ActionReadExcel", "excel_read.png"},
        {28, "writeExcel_teaser", {}, "5_25_11_excel_file_writer", 2, 0, false, 2, "Interface_ActionWriteExcel", "excel_write.png"},
        {29, "readStat_teaser", QStringList{"Common"}, "5_2_8_sas__sas7bdat__spss__s", 1, 0, false, 0, "Interface_ActionReadStat", "readStat.png"},
        {30, "writeXML_teaser", {}, "5_25_12_xml_file_writer", 2, 0, false, 2, "Interface_ActionWriteXML", "xml_write.png"},
        {31, "readEDIX12_teaser", QStringList{"Common"}, "5_2_12_edi_fact__x12_reader", 1, 0, false, 0, "Interface_ActionReadEDIX12", "edix12.png"},
        {32, "ReadCoda_teaser", QStringList{"Uncommon"}, "", 1, 0, false, 0, "Interface_ActionReadCoda", "coda.png"},
        {33, "joinCDR_teaser", QStringList{"100_Join Tables", "300_Graph Mining"}, "5_4_6_merge_cdrs", 0, 2, false, 0, "Interface_ActionJoinCDR", "mergeCDR.png"},
        {34, "UseDorvModels_teaser", QStringList{"250_Data Mining (Modelling)"}, "5_7_1_dorv_use_models_high_spe", 0, 0, false, 0, "Interface_ActionUseDorvModelsTeaser", "Dorv_icon_N.png"},
        {35, "ComputeLift_teaser", QStringList{"250_Data Mining (Modelling)"}, "5_7_3_lift_curves_high_speed_", 0, 0, false, 0, "Interface_actionComputeLift", "lift.png"},
        {36, "ConfusionMatrix_teaser", QStringList{"250_Data Mining (Modelling)"}, "5_7_2_confusion_matrix_high_sp", 0, 0, false, 0, "Interface_ActionConfusionMatrix", "confusionMatrix.png"},
        {37, "Quantile_teaser", QStringList{"250_Data Mining (Modelling)"}, "5_7_9_quantile_high_speed__ac", 0, 0, false, 0, "Interface_ActionQuantile", "quantile.png"},
        {38, "JoinInput_teaser", QStringList{"Uncommon"}, "5_2_22_join_input", 1, 0, false, 0, "Interface_ActionJoinInput", "joinInput.png"},
        {39, "WebServer_teaser", QStringList{"Uncommon"}, "10_8_1_streaming_data_processin", 1, 0, false, 0, "Interface_ActionWebServer", "webserver.png"},
        {40, "WebReply_teaser", QStringList{"Uncommon"}, "10_8_1_streaming_data_processin", 2, 0, false, 2, "Interface_ActionWebReply", "webreply.png"},
        {41, "MQTTSubscribe_teaser", QStringList{"Uncommon"}, "5_2_20_mqtt_subscribe_iot_conn", 1, 0, false, 0, "Interface_ActionMQTTSubscribe", "mqttSubscribe.png"},
        {42, "MQTTUnSubscribe_teaser", QStringList{"Uncommon"}, "5_2_21_mqtt_unsubscribe_iot_co", 1, 0, false, 0, "Interface_ActionMQTTUnSubscribe", "mqttSubscribe.png"},
        {43, "MQTTPublish_teaser", QStringList{"Uncommon"}, "5_25_15_mqtt_publish_iot_conne", 2, 0, false, 2, "Interface_ActionMQTTPublish", "mqttPublish.png"},
        {44, "OracleOCI_teaser", QStringList{"Uncommon"}, "", 1, 0, false, 0, "Interface_ActionOCI", "oracle.png"},
        {45, "OutlookGet_teaser", QStringList{"Uncommon"}, "5_2_24_outlook_get", 1, 0, false, 0, "Interface_ActionMAPIGet", "outlook_get.png"},
        {46, "OutlookSend_teaser", QStringList{"Uncommon"}, "5_25_21_outlook_send", 2, 0, false, 2, "Interface_ActionMAPI", "outlook_send.png"},
        {47, "SAPReader_teaser", QStringList{"Uncommon"}, "", 1, 0, false, 0, "Interface_ActionSAP", "sap.png"},
        {48, "readQVX_teaser", QStringList{"Uncommon"}, "5_2_23_read_qvx", 1, 0, false, 0, "Interface_ActionReadQVX", "readQVX.png"},
        {49, "ReadXBF_teaser", QStringList{"Uncommon"}, "", 1, 0, false, 0, "Interface_ActionReadDBF", "xbf.png"},
        {50, "ReadParquet_teaser", QStringList{"Uncommon"}, "", 1, 0, false, 0, "Interface_ActionReadParquet", "parquet_read.png"},
        {51, "upsertODBC_teaser", QStringList{"Uncommon"}, "5_25_4_generic_odbc_writer", 2, 0, false, 2, "Interface_actionUpsertODBCClass", "upsertODBC.png"},
        {52, "createTable_teaser", QStringList{"Uncommon"}, "5_25_5_create_table", 2, 0, false, 2, "Interface_actionCreateTable", "createTable.png"},
        {53, "writeTableau_teaser", QStringList{"Uncommon"}, "5_25_16_write_tableau_data_extr", 2, 0, false, 2, "Interface_ActionWriteTableau", "tableauWrite.png"},
        {54, "writeQVX_teaser", QStringList{"Uncommon"}, "5_25_17_write_qlikview_qvx", 2, 0, false, 2, "interface_actionWriteCSVClass", "writeQVX.png"},
        {55, "TeradataWriter_teaser", QStringList{"Uncommon"}, "5_25_19_teradata_writer", 2, 0, false, 2, "Interface_ActionTeradataWriter", "teradataWriter.png"},
        {56, "writeJSON_teaser", QStringList{"Uncommon"}, "5_25_13_json_file_writer", 2, 0, false, 2, "Interface_ActionWriteJSON", "writeJson.png"},
        {57, "writeParquet_teaser", QStringList{"Uncommon"}, "", 2, 0, false, 2, "Interface_ActionWriteParquet", "parquet_write.png"},
        {58, "writeSAS_teaser", QStringList{"Uncommon"}, "5_2_8_sas__sas7bdat__spss__s", 2, 0, false, 2, "Interface_ActionWriteSAS", "writeSAS.png"},
        {59, "writeDoc_teaser", QStringList{"Uncommon"}, "5_25_20_write_doc", 2, 0, false, 2, "Interface_ActionWriteDoc", "docx.png"},
    };
    return types;
}
