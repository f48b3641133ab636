#!/usr/bin/python3
# The FTP test server with what pyftpdlib's command line lacks: FTPS with a given certificate
# (AUTH TLS required) and a SIZE that differs from the file by a given number of bytes.
# Arguments: port folder user password size-skew [certificate key]
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

port, folder, user, password, skew = sys.argv[1:6]
skew = int(skew)
base = FTPHandler
if len(sys.argv) > 7:
    from pyftpdlib.handlers import TLS_FTPHandler
    base = TLS_FTPHandler


class Handler(base):
    def ftp_SIZE(self, path):
        if skew == 0:
            return super().ftp_SIZE(path)
        try:
            size = self.run_as_current_user(self.fs.getsize, path)
        except OSError as err:
            self.respond('550 %s.' % err.strerror)
            return
        self.respond('213 %s' % (size + skew))


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm='elradfmwMT')
Handler.authorizer = authorizer
if len(sys.argv) > 7:
    Handler.certfile = sys.argv[6]
    Handler.keyfile = sys.argv[7]
    Handler.tls_control_required = True
    Handler.tls_data_required = True
server = FTPServer(('127.0.0.1', int(port)), Handler)
server.serve_forever()
