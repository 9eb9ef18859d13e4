// A session manager of the test's own, speaking the X session management protocol through the
// same libSM and libICE the toolkit's X11 platform uses: it prints the address to give a client in
// SESSION_MANAGER, asks the first client that registers to save itself and prints the restart
// command the client set, one argument a line between a line "restart:" and a line "end". It ends
// when the client leaves, with 1 if the client never saved itself; 60 s at most.
//   fakesessionmanager shutdown   asks for the save of a session that ends (the client commits
//                                 its data first) once a line comes on its standard input
//   fakesessionmanager die        the same, and then tells the client to end
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Session {
    SmsConn client = nullptr;
    IceConn connection = nullptr;
    bool registered = false;
    bool asked = false;
    bool saved = false;
    bool told = false;
    // Whether the session ends, and whether to wait for the word on standard input to ask.
    bool shutdown = false;
    bool die = false;
    bool waitsForWord = false;
    bool died = false;
    std::vector<std::string> restartCommand;
};

Session session;

Status registerClient(SmsConn client, SmPointer, char* previousId)
{
    std::free(previousId);
    char* id = SmsGenerateClientID(client);
    const Status status = SmsRegisterClientReply(client, id);
    std::free(id);
    session.registered = true;
    return status;
}

void setProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i) {
        const SmProp* property = properties[i];
        if (std::strcmp(property->name, SmRestartCommand) == 0) {
            session.restartCommand.clear();
            for (int v = 0; v < property->num_vals; ++v) {
                const SmPropValue& value = property->vals[v];
                session.restartCommand.emplace_back(static_cast<const char*>(value.value),
                                                    std::size_t(value.length));
            }
        }
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn client, SmPointer)
{
    SmsReturnProperties(client, 0, nullptr);
}

void saveYourselfPhase2Request(SmsConn client, SmPointer)
{
    SmsSaveYourselfPhase2(client);
}

void saveYourselfDone(SmsConn, SmPointer, Bool)
{
    session.saved = true;
}

void closeConnection(SmsConn, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
}

void ignoreInteractRequest(SmsConn, SmPointer, int) {}
void ignoreInteractDone(SmsConn, SmPointer, Bool) {}
void ignoreSaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

Status newClient(SmsConn client, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    session.client = client;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask
            | SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask
            | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = ignoreInteractRequest;
    callbacks->interact_done.callback = ignoreInteractDone;
    callbacks->save_yourself_request.callback = ignoreSaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

// A client that leaves ends the connection; libICE's own handler would end the whole process.
void ignoreIOError(IceConn) {}

// The client is the test's own program on this machine: no authentication.
Bool anyHost(char*)
{
    return True;
}

void accept(IceListenObj listener)
{
    IceAcceptStatus status;
    IceConn connection = IceAcceptConnection(listener, &status);
    if (connection && status == IceAcceptSuccess && !session.connection)
        session.connection = connection;
}

// Reads what the client sent; false once the connection is gone.
bool readClient()
{
    if (IceConnectionStatus(session.connection) == IceConnectPending) {
        IceProcessMessages(session.connection, nullptr, nullptr);
        return IceConnectionStatus(session.connection) != IceConnectRejected;
    }
    return IceProcessMessages(session.connection, nullptr, nullptr) == IceProcessMessagesSuccess;
}

// Waits a moment for a new client or for what the client sent; false once the client is gone.
bool serve(IceListenObj* listeners, int listenerCount)
{
    std::vector<pollfd> watched;
    for (int i = 0; i < listenerCount; ++i)
        watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    if (session.waitsForWord)
        watched.push_back({STDIN_FILENO, POLLIN, 0});
    IceConn const client = session.connection;
    if (client)
        watched.push_back({IceConnectionNumber(client), POLLIN, 0});
    if (poll(watched.data(), watched.size(), 200) <= 0)
        return true;
    if (session.waitsForWord && watched[std::size_t(listenerCount)].revents & POLLIN) {
        char word[64];
        if (read(STDIN_FILENO, word, sizeof word) > 0)
            session.waitsForWord = false;
    }
    for (int i = 0; i < listenerCount; ++i) {
        if (watched[std::size_t(i)].revents & POLLIN)
            accept(listeners[i]);
    }
    return !client || !(watched.back().revents & (POLLIN | POLLHUP)) || readClient();
}

// Printed as soon as the client has saved itself; the client then goes on running, and the
// session manager with it, as a client whose session manager is gone may end at once.
void tellRestartCommand()
{
    std::printf("restart:\n");
    for (const std::string& argument : session.restartCommand)
        std::printf("%s\n", argument.c_str());
    std::printf("end\n");
    std::fflush(stdout);
    session.told = true;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    session.die = mode == "die";
    session.shutdown = session.die || mode == "shutdown";
    session.waitsForWord = session.shutdown;
    char error[256] = "";
    IceSetIOErrorHandler(ignoreIOError);
    if (!SmsInitialize("fakesessionmanager", "1.0", newClient, nullptr, anyHost, sizeof error,
                       error)) {
        std::fprintf(stderr, "fakesessionmanager: %s\n", error);
        return 2;
    }
    int listenerCount = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&listenerCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "fakesessionmanager: %s\n", error);
        return 2;
    }
    for (int i = 0; i < listenerCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], anyHost);
    char* address = IceComposeNetworkIdList(listenerCount, listeners);
    std::printf("%s\n", address);
    std::fflush(stdout);
    std::free(address);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool connected = true;
    while (connected && std::chrono::steady_clock::now() < deadline) {
        if (session.registered && !session.asked && !session.waitsForWord) {
            // At the end of a session a client saves both its state and its data.
            SmsSaveYourself(session.client, session.shutdown ? SmSaveBoth : SmSaveLocal,
                            session.shutdown ? True : False, SmInteractStyleNone, False);
            session.asked = true;
        }
        connected = serve(listeners, listenerCount);
        if (session.saved && !session.told)
            tellRestartCommand();
        if (session.told && session.die && !session.died) {
            SmsDie(session.client);
            session.died = true;
        }
    }
    // Closing the listeners also removes the socket file they listened on.
    IceFreeListenObjs(listenerCount, listeners);
    if (!session.saved) {
        std::fprintf(stderr, "fakesessionmanager: no client saved itself\n");
        return 1;
    }
    return 0;
}
