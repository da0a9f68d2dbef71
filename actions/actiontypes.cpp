// The type table: one row per action type, in catalogue order.
#include "actionformwidget.h"
#include "actionpanel.h"
#include "actions.h"

#include <interface_actiongetemail.h>
#include <interface_actionreadedix12.h>
#include <interface_actionreadstatteaser.h>

#include <array>
#include "ui_interface_actionantenna196decoder.h"
#include "ui_interface_actionassignmentsolver.h"
#include "ui_interface_actionbagofwordclass.h"
#include "ui_interface_actionbtsdecoder.h"
#include "ui_interface_actionchecksms.h"
#include "ui_interface_actioncommunitydetection.h"
#include "ui_interface_actioncomputelift.h"
#include "ui_interface_actionconfusionmatrix.h"
#include "ui_interface_actioncorrectspelling.h"
#include "ui_interface_actioncreatetable.h"
#include "ui_interface_actiondatasetreduction.h"
#include "ui_interface_actionencrypt.h"
#include "ui_interface_actionjoincdr.h"
#include "ui_interface_actionjoininput.h"
#include "ui_interface_actionknn.h"
#include "ui_interface_actionleadership.h"
#include "ui_interface_actionmapi.h"
#include "ui_interface_actionmapiget.h"
#include "ui_interface_actionmergesortinput.h"
#include "ui_interface_actionmqttpublish.h"
#include "ui_interface_actionmqttsubscribe.h"
#include "ui_interface_actionmqttunsubscribe.h"
#include "ui_interface_actionmultithreadrun.h"
#include "ui_interface_actionnodeanalysis.h"
#include "ui_interface_actionoci.h"
#include "ui_interface_actionphoneticencoding.h"
#include "ui_interface_actionquantile.h"
#include "ui_interface_actionreadcoda.h"
#include "ui_interface_actionreaddbf.h"
#include "ui_interface_actionreadexcel.h"
#include "ui_interface_actionreadparquet.h"
#include "ui_interface_actionreadqvx.h"
#include "ui_interface_actionsap.h"
#include "ui_interface_actionsendemails.h"
#include "ui_interface_actionsendsms.h"
#include "ui_interface_actionsendsmssmpp.h"
#include "ui_interface_actionsignificancelevel.h"
#include "ui_interface_actionswapab.h"
#include "ui_interface_actionteradatawriter.h"
#include "ui_interface_actionupsertodbcclass.h"
#include "ui_interface_actionusedorvmodelsteaser.h"
#include "ui_interface_actionwebreply.h"
#include "ui_interface_actionwebserver.h"
#include "ui_interface_actionwritecsvclass.h"
#include "ui_interface_actionwritedoc.h"
#include "ui_interface_actionwriteexcel.h"
#include "ui_interface_actionwritejson.h"
#include "ui_interface_actionwriteparquet.h"
#include "ui_interface_actionwritereportclass.h"
#include "ui_interface_actionwritesas.h"
#include "ui_interface_actionwritetableau.h"
#include "ui_interface_actionwritexml.h"
#include "ui_interface_asn1cdrdecoder.h"
#include "ui_interface_removeprefix.h"
#include "ui_interface_slicenet.h"

namespace {

using PanelContent = QWidget* (*)(QWidget* parent, ActionItem* action);

// The panel is allocated first so that, when it cannot be, nothing else is made.
UpdateClassWidget* buildPanel(QWidget* parent, ActionItem* action, PanelContent content)
{
    // Storage and construction are two separate steps here, which fixes their order: the content
    // function cannot run until the storage is known to exist. The nothrow form reports failure as
    // a null pointer instead of an exception, which is what the test below relies on. The storage
    // comes from the global operator new, so the finished panel can be destroyed with an ordinary
    // delete.
    void* memory = ::operator new(sizeof(ActionPanel), std::nothrow);
    // Leaving here means that content has not been called, so no half-used form is left behind as
    // a child of parent. The null travels back through the row's createPanel to the caller of
    // createWidget, which has to expect it.
    if (!memory)
        return nullptr;
    // The content is an argument, so the form is complete before the ActionPanel constructor
    // starts. It is first made as a child of parent; adding it to the panel's layout then makes it
    // a child of the panel, which from there on owns it. If content returns null, the constructor
    // skips addWidget and the caller gets an empty panel, not a null pointer.
    return new (memory) ActionPanel(parent, content(parent, action));
}

// Makes the content for types whose panel is just a Designer form. The action parameter is unnamed
// because nothing here connects the form to the action: its widgets show what setupUi gives them,
// and edits are not copied back by this code. The parameter must stay all the same, since the
// signature has to match PanelContent for buildPanel to take the function.
template <class Form>
QWidget* formContent(QWidget* parent, ActionItem*)
{
    // FormWidget stores the Form record as a member, so the widget pointers in ui live exactly as
    // long as the widget that owns the real controls. Each Form gives a separate FormWidget type.
    auto* widget = new (std::nothrow) FormWidget<Form>(parent);
    // The record sits inside the widget, so it must not be touched when the allocation failed.
    // setupUi fills the pointers and creates the controls beneath the widget.
    if (widget)
        widget->ui.setupUi(widget);
    // A null result is passed on as it is; ActionPanel tests for it before adding the form to its
    // layout.
    return widget;
}

// Makes the content for types that have a panel class of their own, which receives the action and
// can work on its members. The cast is not checked at run time, so Action must be the class that
// the create function of the same row builds. Row 4 shows the pairing: ActionGetEmails::create
// makes the object, and ownPanel<Interface_ActionGetEMail, ActionGetEmails> casts back to that
// class. This holds because createWidget passes its own object to the panel factory of its own
// row.
template <class Panel, class Action>
QWidget* ownContent(QWidget* parent, ActionItem* action)
{
    return new (std::nothrow) Panel(parent, static_cast<Action*>(action));
}

// Fixes the form type at compile time, so that the table can store a plain function pointer of
// type PanelFactory. Each form used in the table yields one such function, and all of them share
// the allocation order and null handling of buildPanel.
template <class Form>
UpdateClassWidget* formPanel(QWidget* parent, ActionItem* action)
{
    return buildPanel(parent, action, &formContent<Form>);
}

// The counterpart of formPanel for panel classes of their own. It names both the panel and the
// action class, as the content function needs the second one for its cast.
template <class Panel, class Action>
UpdateClassWidget* ownPanel(QWidget* parent, ActionItem* action)
{
    // Because the template arguments are passed on unchanged, the pair for the statistical-file
    // reader picks the specialisation below, and the other pairs pick the general ownContent
    // above.
    return buildPanel(parent, action, &ownContent<Panel, Action>);
}

// The statistical-file panel adapts only its own widgets and gets no action.
template <>
QWidget* ownContent<Interface_ActionReadStatTeaser, ActionReadStat>(QWidget* parent, ActionItem*)
{
    // This specialisation has to stay above kTypes. The table takes the address of ownPanel for
    // this very pair, which makes the compiler instantiate ownContent for it; a specialisation
    // declared after that point would be an error. The general version would not fit either, as it
    // passes an action as second argument.
    return new (std::nothrow) Interface_ActionReadStatTeaser(parent);
}

// A row's index must equal the template index of the class whose create it names, be unique, and
// lie within 0 to lastIndex. In the start values the flags decide which numbers count. Row 0 has A
// | D, that is 1 + 8 = 9, so baseValueA and baseValueD become 2, while the 0 and false in between
// are ignored. Row 26 sets all four flags, 15, and gives 2, 1, true and 2. Rows with a set of 0
// leave the base members untouched.
const ActionType kTypes[] = {
    {0, "SendEmail_teaser", "sendEmails.png", {nullptr, nullptr}, "5_25_7_send_e_mails", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionSendEmails", &ActionSendEmail::create, &formPanel<Ui::Interface_ActionSendEmails>},
    {1, "SendSMSsmpp_teaser", "SMS_smpp.png", {nullptr, nullptr}, "5_25_8_send_sms_with_smpp_proto", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionSendSMSsmpp", &ActionSendSMSsmpp::create, &formPanel<Ui::Interface_ActionSendSMSsmpp>},
    {2, "SendSMSHttp_teaser", "SMS_http.png", {nullptr, nullptr}, "5_25_9_send_sms_with_http_proto", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionSendSMS", &ActionSendSMSHttp::create, &formPanel<Ui::Interface_ActionSendSMS>},
    {4, "GetEmails_teaser", "getEmails.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionGetEmails", &ActionGetEmails::create, &ownPanel<Interface_ActionGetEMail, ActionGetEmails>},
    {5, "mergeSortInput_teaser", "mergeSortInput.png", {"Uncommon", nullptr}, "5_2_15_merge_sort_input", {StartValues::A | StartValues::D, 1, 0, false, 0},
     "Interface_actionMergeSortInput", &ActionMergeSortInput::create, &formPanel<Ui::Interface_actionMergeSortInput>},
    {6, "multithreadRun_teaser", "multithreadRun1.png", {"050_Run Control", nullptr}, "5_3_2_multithread_run", {0, 0, 0, false, 0},
     "Interface_actionMultithreadRun", &ActionMultithreadRun::create, &formPanel<Ui::Interface_actionMultithreadRun>},
    {7, "SMSQuery_teaser", "SMSin.png", {"Uncommon", nullptr}, "5_2_13_query_sms_delivery_statu", {StartValues::A | StartValues::D, 1, 0, false, 0},
     "Interface_ActionCheckSMS", &ActionSMSQuery::create, &formPanel<Ui::Interface_ActionCheckSMS>},
    {8, "AssignmentSolver_teaser", "3dman.png", {"400_Operational Research", nullptr}, "5_15_1_assignment_solver_high_", {StartValues::B, 0, 2, false, 0},
     "Interface_actionAssignmentSolver", &ActionAssignmentSolver::create, &formPanel<Ui::Interface_actionAssignmentSolver>},
    {9, "KNN_teaser", "knn.png", {"400_Operational Research", nullptr}, "5_15_2_knn_high_speed_action_", {0, 0, 0, false, 0},
     "Interface_ActionKNN", &ActionKNN::create, &formPanel<Ui::Interface_ActionKNN>},
    {10, "DatasetReduction_teaser", "shrink.png", {"400_Operational Research", nullptr}, "5_15_3_dataset_reduction_high_", {0, 0, 0, false, 0},
     "Interface_actionDatasetReduction", &ActionDatasetReduction::create, &formPanel<Ui::Interface_actionDatasetReduction>},
    {12, "ASN1Decoder_teaser", "phone_cdr.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "interface_asn1CDRDecoder", &ActionASN1Decoder::create, &formPanel<Ui::interface_asn1CDRDecoder>},
    {13, "SliceNet_teaser", "network_of_people.png", {"300_Graph Mining", nullptr}, "5_8_ta_graph_mining_ta_trans", {0, 0, 0, false, 0},
     "Interface_SliceNet", &ActionSliceNet::create, &formPanel<Ui::Interface_SliceNet>},
    {14, "CommunityDetection_teaser", "community_detection.png", {"300_Graph Mining", nullptr}, "5_8_ta_graph_mining_ta_trans", {0, 0, 0, false, 0},
     "interface_ActionCommunityDetection", &ActionCommunityDetection::create, &formPanel<Ui::interface_ActionCommunityDetection>},
    {15, "RemovePrefix_teaser", "removePrefix.png", {"300_Graph Mining", "200_Cleaning"}, "", {0, 0, 0, false, 0},
     "Interface_removePrefix", &ActionRemovePrefix::create, &formPanel<Ui::Interface_removePrefix>},
    {16, "SwapAB_teaser", "swapAB.png", {"300_Graph Mining", nullptr}, "", {0, 0, 0, false, 0},
     "Interface_ActionSwapAB", &ActionSwapAB::create, &formPanel<Ui::Interface_ActionSwapAB>},
    {17, "Antenna196Decoder_teaser", "antenna.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionAntenna196Decoder", &ActionAntenna196Decoder::create, &formPanel<Ui::Interface_ActionAntenna196Decoder>},
    {18, "BTSDecoder_teaser", "bts.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionBTSDecoder", &ActionBTSDecoder::create, &formPanel<Ui::Interface_ActionBTSDecoder>},
    {19, "Encrypt_teaser", "chest.png", {"800_Other", nullptr}, "5_23_1_ecnrypt_high_speed_act", {0, 0, 0, false, 0},
     "interface_actionEncrypt", &ActionEncrypt::create, &formPanel<Ui::interface_actionEncrypt>},
    {20, "BagOfWord_teaser", "bagofword.png", {"350_Text Mining", nullptr}, "5_9_4_bag_of_word_high_speed_", {StartValues::B, 0, 2, false, 0},
     "Interface_actionBagOfWordClass", &ActionBagOfWord::create, &formPanel<Ui::Interface_actionBagOfWordClass>},
    {21, "PhoneticEncoding_teaser", "speak.png", {"350_Text Mining", nullptr}, "5_9_2_phonetic_encoding_high_s", {0, 0, 0, false, 0},
     "Interface_ActionPhoneticEncoding", &ActionPhoneticEncoding::create, &formPanel<Ui::Interface_ActionPhoneticEncoding>},
    {22, "CorrectSpelling_teaser", "checkSpelling.png", {"200_Cleaning", "350_Text Mining"}, "5_9_1_correct_spelling__high_sp", {0, 0, 0, false, 0},
     "Interface_ActionCorrectSpelling", &ActionCorrectSpelling::create, &formPanel<Ui::Interface_ActionCorrectSpelling>},
    {23, "NodeAnalysis_teaser", "NodeAnalysis.png", {"300_Graph Mining", nullptr}, "5_8_ta_graph_mining_ta_trans", {0, 0, 0, false, 0},
     "Interface_ActionNodeAnalysis", &ActionNodeAnalysis::create, &formPanel<Ui::Interface_ActionNodeAnalysis>},
    {24, "SignificanceLevel_teaser", "SignificanceLevel.png", {"300_Graph Mining", nullptr}, "5_8_ta_graph_mining_ta_trans", {0, 0, 0, false, 0},
     "Interface_ActionSignificanceLevel", &ActionSignificanceLevel::create, &formPanel<Ui::Interface_ActionSignificanceLevel>},
    {25, "Leadership_teaser", "Crown.png", {"300_Graph Mining", nullptr}, "5_8_ta_graph_mining_ta_trans", {StartValues::B, 0, 2, false, 0},
     "Interface_ActionLeadership", &ActionLeadership::create, &formPanel<Ui::Interface_ActionLeadership>},
    {26, "writeReport_teaser", "writeReport.png", {nullptr, nullptr}, "5_25_10_ms_office_charts_report", {StartValues::A | StartValues::B | StartValues::D | StartValues::C, 2, 1, true, 2},
     "interface_actionWriteReportClass", &ActionWriteReport::create, &formPanel<Ui::interface_actionWriteReportClass>},
    {27, "readExcel_teaser", "excel_read.png", {"Common", nullptr}, "5_2_9_excel_file_reader", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionReadExcel", &ActionReadExcel::create, &formPanel<Ui::Interface_ActionReadExcel>},
    {28, "writeExcel_teaser", "excel_write.png", {nullptr, nullptr}, "5_25_11_excel_file_writer", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionWriteExcel", &ActionWriteExcel::create, &formPanel<Ui::Interface_ActionWriteExcel>},
    {29, "readStat_teaser", "readStat.png", {"Common", nullptr}, "5_2_8_sas__sas7bdat__spss__s", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionReadStat", &ActionReadStat::create, &ownPanel<Interface_ActionReadStatTeaser, ActionReadStat>},
    {30, "writeXML_teaser", "xml_write.png", {nullptr, nullptr}, "5_25_12_xml_file_writer", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionWriteXML", &ActionWriteXML::create, &formPanel<Ui::Interface_ActionWriteXML>},
    {31, "readEDIX12_teaser", "edix12.png", {"Common", nullptr}, "5_2_12_edi_fact__x12_reader", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionReadEDIX12", &ActionReadEDIX12::create, &ownPanel<Interface_ActionReadEDIX12, ActionReadEDIX12>},
    {32, "ReadCoda_teaser", "coda.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionReadCoda", &ActionReadCoda::create, &formPanel<Ui::Interface_ActionReadCoda>},
    {33, "joinCDR_teaser", "mergeCDR.png", {"100_Join Tables", "300_Graph Mining"}, "5_4_6_merge_cdrs", {StartValues::B, 0, 2, false, 0},
     "Interface_ActionJoinCDR", &ActionJoinCDR::create, &formPanel<Ui::Interface_ActionJoinCDR>},
    {34, "UseDorvModels_teaser", "Dorv_icon_N.png", {"250_Data Mining (Modelling)", nullptr}, "5_7_1_dorv_use_models_high_spe", {0, 0, 0, false, 0},
     "Interface_ActionUseDorvModelsTeaser", &ActionUseDorvModels::create, &formPanel<Ui::Interface_ActionUseDorvModelsTeaser>},
    {35, "ComputeLift_teaser", "lift.png", {"250_Data Mining (Modelling)", nullptr}, "5_7_3_lift_curves_high_speed_", {0, 0, 0, false, 0},
     "Interface_actionComputeLift", &ActionComputeLift::create, &formPanel<Ui::Interface_actionComputeLift>},
    {36, "ConfusionMatrix_teaser", "confusionMatrix.png", {"250_Data Mining (Modelling)", nullptr}, "5_7_2_confusion_matrix_high_sp", {0, 0, 0, false, 0},
     "Interface_ActionConfusionMatrix", &ActionConfusionMatrix::create, &formPanel<Ui::Interface_ActionConfusionMatrix>},
    {37, "Quantile_teaser", "quantile.png", {"250_Data Mining (Modelling)", nullptr}, "5_7_9_quantile_high_speed__ac", {0, 0, 0, false, 0},
     "Interface_ActionQuantile", &ActionQuantile::create, &formPanel<Ui::Interface_ActionQuantile>},
    {38, "JoinInput_teaser", "joinInput.png", {"Uncommon", nullptr}, "5_2_22_join_input", {StartValues::A | StartValues::D, 1, 0, false, 0},
     "Interface_ActionJoinInput", &ActionJoinInput::create, &formPanel<Ui::Interface_ActionJoinInput>},
    {39, "WebServer_teaser", "webserver.png", {"Uncommon", nullptr}, "10_8_1_streaming_data_processin", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionWebServer", &ActionWebServer::create, &formPanel<Ui::Interface_ActionWebServer>},
    {40, "WebReply_teaser", "webreply.png", {"Uncommon", nullptr}, "10_8_1_streaming_data_processin", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionWebReply", &ActionWebReply::create, &formPanel<Ui::Interface_ActionWebReply>},
    {41, "MQTTSubscribe_teaser", "mqttSubscribe.png", {"Uncommon", nullptr}, "5_2_20_mqtt_subscribe_iot_conn", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionMQTTSubscribe", &ActionMQTTSubscribe::create, &formPanel<Ui::Interface_ActionMQTTSubscribe>},
    {42, "MQTTUnSubscribe_teaser", "mqttSubscribe.png", {"Uncommon", nullptr}, "5_2_21_mqtt_unsubscribe_iot_co", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionMQTTUnSubscribe", &ActionMQTTUnSubscribe::create, &formPanel<Ui::Interface_ActionMQTTUnSubscribe>},
    {43, "MQTTPublish_teaser", "mqttPublish.png", {"Uncommon", nullptr}, "5_25_15_mqtt_publish_iot_conne", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionMQTTPublish", &ActionMQTTPublish::create, &formPanel<Ui::Interface_ActionMQTTPublish>},
    {44, "OracleOCI_teaser", "oracle.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionOCI", &ActionOracleOCI::create, &formPanel<Ui::Interface_ActionOCI>},
    {45, "OutlookGet_teaser", "outlook_get.png", {"Uncommon", nullptr}, "5_2_24_outlook_get", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionMAPIGet", &ActionOutlookGet::create, &formPanel<Ui::Interface_ActionMAPIGet>},
    {46, "OutlookSend_teaser", "outlook_send.png", {"Uncommon", nullptr}, "5_25_21_outlook_send", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionMAPI", &ActionOutlookSend::create, &formPanel<Ui::Interface_ActionMAPI>},
    {47, "SAPReader_teaser", "sap.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionSAP", &ActionSAPReader::create, &formPanel<Ui::Interface_ActionSAP>},
    {48, "readQVX_teaser", "readQVX.png", {"Uncommon", nullptr}, "5_2_23_read_qvx", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionReadQVX", &ActionReadQVX::create, &formPanel<Ui::Interface_ActionReadQVX>},
    {49, "ReadXBF_teaser", "xbf.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionReadDBF", &ActionReadXBF::create, &formPanel<Ui::Interface_ActionReadDBF>},
    {50, "ReadParquet_teaser", "parquet_read.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::B | StartValues::D, 1, 0, false, 0},
     "Interface_ActionReadParquet", &ActionReadParquet::create, &formPanel<Ui::Interface_ActionReadParquet>},
    {51, "upsertODBC_teaser", "upsertODBC.png", {"Uncommon", nullptr}, "5_25_4_generic_odbc_writer", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_actionUpsertODBCClass", &ActionUpsertODBC::create, &formPanel<Ui::Interface_actionUpsertODBCClass>},
    {52, "createTable_teaser", "createTable.png", {"Uncommon", nullptr}, "5_25_5_create_table", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_actionCreateTable", &ActionCreateTable::create, &formPanel<Ui::Interface_actionCreateTable>},
    {53, "writeTableau_teaser", "tableauWrite.png", {"Uncommon", nullptr}, "5_25_16_write_tableau_data_extr", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionWriteTableau", &ActionWriteTableau::create, &formPanel<Ui::Interface_ActionWriteTableau>},
    {54, "writeQVX_teaser", "writeQVX.png", {"Uncommon", nullptr}, "5_25_17_write_qlikview_qvx", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "interface_actionWriteCSVClass", &ActionWriteQVX::create, &formPanel<Ui::interface_actionWriteCSVClass>},
    {55, "TeradataWriter_teaser", "teradataWriter.png", {"Uncommon", nullptr}, "5_25_19_teradata_writer", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionTeradataWriter", &ActionTeradataWriter::create, &formPanel<Ui::Interface_ActionTeradataWriter>},
    {56, "writeJSON_teaser", "writeJson.png", {"Uncommon", nullptr}, "5_25_13_json_file_writer", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionWriteJSON", &ActionWriteJSON::create, &formPanel<Ui::Interface_ActionWriteJSON>},
    {57, "writeParquet_teaser", "parquet_write.png", {"Uncommon", nullptr}, "", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionWriteParquet", &ActionWriteParquet::create, &formPanel<Ui::Interface_ActionWriteParquet>},
    {58, "writeSAS_teaser", "writeSAS.png", {"Uncommon", nullptr}, "5_2_8_sas__sas7bdat__spss__s", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionWriteSAS", &ActionWriteSAS::create, &formPanel<Ui::Interface_ActionWriteSAS>},
    {59, "writeDoc_teaser", "docx.png", {"Uncommon", nullptr}, "5_25_20_write_doc", {StartValues::A | StartValues::D, 2, 0, false, 2},
     "Interface_ActionWriteDoc", &ActionWriteDoc::create, &formPanel<Ui::Interface_ActionWriteDoc>},
};

} // namespace

// Called by TeaserAction::type(), and so during the construction of every action as well as for
// its name, icon, help, groups and panel. The lookup is therefore a direct array access instead of
// a search through kTypes. Callers that pass an arbitrary index have to test the result for null.
const ActionType* ActionTypes::at(int index)
{
    // Built once, on the first call, by a lambda that is run immediately; later calls reuse the
    // array. Since C++11 the language makes other threads wait while a function static is being
    // initialised. The size is lastIndex + 1, 60 slots for 0 to 59, so a new type with a higher
    // index also needs a higher lastIndex.
    static const std::array<const ActionType*, lastIndex + 1> byIndex = [] {
        // The empty braces set every slot to null. Without them the slots that no row fills, 3 and
        // 11, would hold indeterminate pointers instead of the null that marks an empty index.
        std::array<const ActionType*, lastIndex + 1> table{};
        // Each row is placed by its own index and not by its position: the row for index 4 is the
        // fourth in kTypes but goes to slot 4, since there is no row for 3. The loop variable must
        // be a reference, because the address stored here has to be that of the row in kTypes and
        // not of a copy that ends with the loop. The index is not checked, and of two rows with
        // the same index the later one would win.
        for (const ActionType& type : kTypes)
            table[size_t(type.index)] = &type;
        // Only pointers are copied out. The rows they point to are in static storage, so a result
        // of at() stays valid for the rest of the program and must not be deleted.
        return table;
    }();
    // Both ends are tested while index is still signed. After the conversion to size_t, -1 would
    // be a huge number and reach far outside the array. Index 59 passes and 60 gives null.
    if (index < 0 || index > lastIndex)
        return nullptr;
    // Being in range does not mean that there is a row: at(3) and at(11) get this far and return
    // the null left in their slots.
    return byIndex[size_t(index)];
}
