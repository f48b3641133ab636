#!/usr/bin/python3
# The FTP test server with what pyftpdlib's command line lacks: FTPS with a given certificate
# (AUTH TLS required), a SIZE that differs from the file by a given number of bytes, and data
# connections of one mode only ("passive" refuses PORT/EPRT, "active" refuses PASV/EPSV).
# Arguments: port folder user password size-skew data-mode [certificate key]
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

port, folder, user, password, skew, mode = sys.argv[1:7]
skew = int(skew)
base = FTPHandler
if len(sys.argv) > 8:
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

    def ftp_PORT(self, line):
        if mode == 'passive':
            self.respond('502 Active mode refused.')
            return
        return super().ftp_PORT(line)

    def ftp_EPRT(self, line):
        if mode == 'passive':
            self.respond('502 Active mode refused.')
            return
        return super().ftp_EPRT(line)

    def ftp_PASV(self, line):
        if mode == 'active':
            self.respond('502 Passive mode refused.')
            return
        return super().ftp_PASV(line)

    def ftp_EPSV(self, line):
        if mode == 'active':
            self.respond('502 Passive mode refused.')
            return
        return super().ftp_EPSV(line)


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm='elradfmwMT')
Handler.authorizer = authorizer
if len(sys.argv) > 8:
    Handler.certfile = sys.argv[7]
    Handler.keyfile = sys.argv[8]
    Handler.tls_control_required = True
    Handler.tls_data_required = True
server = FTPServer(('127.0.0.1', int(port)), Handler)
server.serve_forever()
