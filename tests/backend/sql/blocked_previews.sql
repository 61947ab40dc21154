-- The room list previews the last message of someone the user has not blocked, in groups and in
-- one-to-one rooms alike; the one who was blocked, and everybody else, still see it.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('c');
select t.befriend('a', 'b');
select t.befriend('a', 'c');

select t.act_as('a');
select t.remember('group', public.create_group(null, array[t.id('b'), t.id('c')]));
select t.remember('dm', public.get_or_create_dm(t.id('c')));
select t.act_as('b');
select public.send_message(t.id('group'), 'B의 말');
select t.act_as('c');
select public.send_message(t.id('group'), 'C의 말');
select public.send_message(t.id('dm'), 'C가 A에게');
select public.send_message(t.id('dm'), 'C가 또');

select t.act_as('a');
select t.expect_equal((last_body, last_sender_id)::text, ('C의 말', t.id('c'))::text, 'before the block')
from public.my_group_conversations();
select public.block_user(t.id('c'));
select t.expect_equal((last_body, last_sender_id, unread)::text, ('B의 말', t.id('b'), 1)::text,
                      'the group shows the last message of someone not blocked')
from public.my_group_conversations();
select t.expect_equal((last_body, last_at)::text, (null::text, null::timestamptz)::text,
                      'a room with nothing but the blocked one''s messages has no last message')
from public.my_conversations() where conversation_id = t.id('dm');

select t.act_as('b');
select t.expect_equal(last_body, 'C의 말', 'others still see the last message') from public.my_group_conversations();
select t.act_as('c');
select t.expect_equal(last_body, 'C의 말', 'so does the one blocked') from public.my_group_conversations();

-- Lifted, the block hides nothing any more.
select t.act_as('a');
select public.unblock_user(t.id('c'));
select t.expect_equal(last_body, 'C의 말', 'after unblocking') from public.my_group_conversations();

rollback;
