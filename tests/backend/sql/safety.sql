-- Blocking and reporting: oneself is refused, reports have a daily cap, missing messages are named.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('c');
select t.befriend('a', 'b');
select t.act_as('b');
select t.remember('room', public.get_or_create_dm(t.id('a')));
select public.send_message(t.id('room'), '광고');
select t.remember('ad', id) from public.messages;

select t.act_as('a');
-- Oneself and unknown users are invalid.
select t.expect_error($$select public.block_user(t.id('a'))$$, 'invalid user');
select t.expect_error($$select public.block_user(gen_random_uuid())$$, 'invalid user');
select t.expect_error($$select public.report_user(t.id('a'), 'spam', '', false)$$, 'invalid user');
select public.send_message(t.id('room'), '내 메시지');
select t.expect_error($$select public.report_message((select id from public.messages where body = '내 메시지'), 'spam', '', false)$$,
                      'invalid user');
select t.expect_error($$select public.report_message(gen_random_uuid(), 'spam', '', false)$$, 'message not found');
select t.expect_error($$select public.report_user(t.id('c'), 'boring', '', false)$$, 'invalid reason');

-- A message report keeps the text and can block the sender.
select public.report_message(t.id('ad'), 'spam', '  계속 보내요  ', true);
select t.act_as_owner();
select t.expect_equal((reporter_id, reported_user_id, message_id, message_body, reason, detail)::text,
                      (t.id('a'), t.id('b'), t.id('ad'), '광고', 'spam', '계속 보내요')::text, 'the stored report')
from public.reports;
select t.act_as('a');
select t.expect_equal((user_id, nickname)::text, (t.id('b'), 'b')::text, 'B is blocked') from public.my_blocks();
select t.expect_equal(t.count('select * from public.my_friendships()'), 0::bigint, 'the friendship ended');
select t.expect_equal(t.count('select * from public.blocks'), 1::bigint, 'the block row is visible to its owner');
select t.act_as('b');
select t.expect_equal(t.count('select * from public.blocks'), 0::bigint, 'the blocked user does not see it');
select t.expect_error('select * from public.reports', 'permission denied');

-- A deleted message cannot be reported.
select public.delete_message(t.id('ad'));
select t.act_as('a');
select t.expect_error($$select public.report_message(t.id('ad'), 'spam', '', false)$$, 'message not found');

-- Unblocking lifts the block without bringing the friendship back; blocking twice is harmless.
select public.unblock_user(t.id('b'));
select t.expect_equal(t.count('select * from public.my_blocks()'), 0::bigint, 'unblocked');
select public.block_user(t.id('c'));
select public.block_user(t.id('c'));
select t.expect_equal(t.count('select * from public.my_blocks()'), 1::bigint, 'one block');

-- Ten reports a day, then "too many reports"; the refused one is not stored.
select public.report_user(t.id('c'), 'abuse', '', false) from generate_series(1, 9);
select t.expect_error($$select public.report_user(t.id('c'), 'other', 'again', false)$$, 'too many reports');
select t.act_as_owner();
select t.expect_equal(count(*), 10::bigint, 'ten reports today') from public.reports where reporter_id = t.id('a');
-- Reports of earlier days do not count.
update public.reports set created_at = now() - interval '2 days' where reporter_id = t.id('a');
select t.act_as('a');
select public.report_user(t.id('c'), 'other', '', false);

rollback;
