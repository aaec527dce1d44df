-- The LMS agent's log over the link LMS, where the golf arrival notices are
-- queued until the shared LMS unit takes them over.
CREATE TABLE IF NOT EXISTS LMS.SMSQ_SEND_LOG (
    REPMSG_RECVTM  VARCHAR(19),
    STATUS_CODE    VARCHAR(4),
    MSG_CONTENTS   VARCHAR(2048),
    DEST_NO        VARCHAR(20)   NOT NULL,
    APP_ETC1       VARCHAR(20),
    APP_ETC2       VARCHAR(100)
);
